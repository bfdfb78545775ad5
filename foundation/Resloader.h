#pragma once
#include <memory>
#include <string>

#include "engine/assets/Resources.h"

// Loads from the built-in resource folder by path without extension.
class Resloader {
public:
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        return engine::Resources::Load<T>(path);
    }
};
