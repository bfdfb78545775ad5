// Carries the precompiled headers every test suite reuses (see the top-level CMakeLists.txt).
