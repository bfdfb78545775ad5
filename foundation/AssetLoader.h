#pragma once
#include <fmt/format.h>

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/assets/AssetPath.h"
#include "engine/core/Log.h"
#include "engine/task/Task.h"
#include "foundation/ABManager.h"

// Loads assets named by "Assets/AB/<Folder>/.../<File.ext>" paths from the bundle of their first folder
// (lower case plus the bundle extension), through ABManager.
class AssetLoader {
public:
    static constexpr const char* animationABname = "animation";
    static constexpr const char* defaultSpellConfig = "Assets/AB/Data/Spell/{0}.asset";
    static constexpr const char* defaultAfterAttackConfig =
        "Assets/AB/Data/OdinEnemyConfig/AfterAttack/{0}.asset";

    // Bundle and asset name of `path`; false for a path without "Assets/AB/" followed by a folder and a
    // file name.
    static bool SplitPath(const std::string& path, std::string& abName, std::string& resName);

    // Null at once (nothing logged) when ABManager does not use bundles; null with an error when the
    // bundle or the asset is missing. Fails, after logging "资源加载失败:" and the path, for a malformed
    // path, a missing ABManager or an asset of another type.
    template <class T>
    static engine::Task<std::shared_ptr<T>> LoadAssetAsync(std::string path) {
        try {
            ABManager* manager = ABManager::Instance();
            if (!manager) throw std::runtime_error("no ABManager is loaded");
            if (!manager->IsUseAb) co_return nullptr;
            std::string abName, resName;
            if (!SplitPath(path, abName, resName))
                throw std::runtime_error("malformed asset path '" + path + "'");
            std::shared_ptr<T> result = co_await manager->LoadResourceAsync<T>(abName, resName);
            engine::Log::Warning("加载资源：ab包：" + abName + ",资源：" + resName);
            if (!result) engine::Log::Error("加载资源失败：ab包：" + abName + ",资源：" + resName);
            co_return result;
        } catch (...) {
            engine::Log::Error("资源加载失败:" + path);
            throw;
        }
    }

    // The asset types of spells and after-attack definitions belong to later layers; callers name them.
    template <class TSpell>
    static engine::Task<std::shared_ptr<TSpell>> LoadSpellConfigAsset(int id) {
        return LoadAssetAsync<TSpell>(fmt::format(fmt::runtime(defaultSpellConfig), id));
    }
    template <class TAfterAttack>
    static engine::Task<std::shared_ptr<TAfterAttack>> LoadAfterAttackConfigAsset(int id) {
        return LoadAssetAsync<TAfterAttack>(fmt::format(fmt::runtime(defaultAfterAttackConfig), id));
    }
};
