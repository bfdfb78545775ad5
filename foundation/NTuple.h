/*
 * Holds up to six public, value-initialised items, so an int starts at 0 and a pointer at null.
 * The primary template serves six types; since a void member cannot be declared, each shorter
 * length has its own specialisation, picked through the trailing void defaults: NTuple<int, float>
 * resolves to the one with Item1 and Item2.
 */
#pragma once

// Plain records of one to six items.
template <class T1, class T2 = void, class T3 = void, class T4 = void, class T5 = void, class T6 = void>
class NTuple {
public:
    T1 Item1{};
    T2 Item2{};
    T3 Item3{};
    T4 Item4{};
    T5 Item5{};
    T6 Item6{};
    NTuple() {}
};

template <class T1>
class NTuple<T1, void, void, void, void, void> {
public:
    T1 Item1{};
    NTuple() {}
};

template <class T1, class T2>
class NTuple<T1, T2, void, void, void, void> {
public:
    T1 Item1{};
    T2 Item2{};
    NTuple() {}
};

template <class T1, class T2, class T3>
class NTuple<T1, T2, T3, void, void, void> {
public:
    T1 Item1{};
    T2 Item2{};
    T3 Item3{};
    NTuple() {}
};

template <class T1, class T2, class T3, class T4>
class NTuple<T1, T2, T3, T4, void, void> {
public:
    T1 Item1{};
    T2 Item2{};
    T3 Item3{};
    T4 Item4{};
    NTuple() {}
};

template <class T1, class T2, class T3, class T4, class T5>
class NTuple<T1, T2, T3, T4, T5, void> {
public:
    T1 Item1{};
    T2 Item2{};
    T3 Item3{};
    T4 Item4{};
    T5 Item5{};
    NTuple() {}
};
