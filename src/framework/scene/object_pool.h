// Copies of a template that are made ahead of time and used again. A copy returns to its pool by being deactivated.
#pragma once

#include <deque>
#include <map>

#include "engine/script.h"

class Pool {
public:
    static void Describe(Schema& schema);

    Pool() = default;
    Pool(std::string poolName, Ref<SceneObject> original, int size, bool mayGrow)
        : name(std::move(poolName)), objectToPool(original), poolSize(size), willGrow(mayGrow) {}

    std::string name;
    Ref<SceneObject> objectToPool;
    int poolSize = 10;
    bool willGrow = true;
    std::vector<Ref<SceneObject>> pooledObjects;
    /// Unset, the copies go under the manager's container.
    Ref<SceneObject> parent;

    void InitializePool();
    /// Brings the number of copies to `poolSize`.
    void ReloadPool();

    Ref<SceneObject> AddObjectToPool(bool activateObject = false) { return AddCopy({}, activateObject); }
    Ref<SceneObject> AddObjectToPool(Vec3 position, bool activateObject) { return AddCopy(position, activateObject); }

    /// The first copy that is not active, else a new one if the pool may grow, else nothing.
    Ref<SceneObject> GetPooledObject() { return HandOut({}, {}); }
    Ref<SceneObject> GetPooledObject(bool activateObject) { return HandOut({}, activateObject); }
    Ref<SceneObject> GetPooledObject(Vec3 position, bool activateObject) { return HandOut(position, activateObject); }

private:
    Ref<SceneObject> AddCopy(std::optional<Vec3> position, bool active);
    Ref<SceneObject> HandOut(std::optional<Vec3> position, std::optional<bool> active);
};

/// The running mean of the sizes that one pool has needed.
struct PoolCache {
    PoolCache(std::string name, int size) : poolName(std::move(name)), poolSize(size) {}

    void UpdateSize(int newSizeValue);

    std::string poolName;
    int poolSize;
    int updatesCount = 1;
};

struct PoolManagerCache {
    /// Null when the level has none.
    std::vector<PoolCache>* GetPoolCache(const std::string& levelId);
    bool IsEmpty() const { return poolsCache.empty(); }
    bool ContainsLevel(const std::string& levelId) const { return poolsCache.contains(levelId); }
    void UpdateCache(const std::string& levelId, std::vector<PoolCache> sizes) {
        poolsCache[levelId] = std::move(sizes);
    }

    std::map<std::string, std::vector<PoolCache>> poolsCache;
};

/// A `Global` manager and its copies outlive the scene.
enum class PoolManagerType { Global, Local };

/// Owns a scene's pools and finds them by name. A pool's address is good for as long as its manager lives.
class PoolManager final : public Component {
public:
    static void Describe(Schema& schema);

    static inline RunState<Ref<PoolManager>> instance;

    Ref<SceneObject> objectsContainer;
    std::deque<Pool> pools;
    PoolManagerType poolType = PoolManagerType::Local;
    bool useCache = false;
    bool debugMode = false;
    PoolManagerCache cache;
    std::string currentCacheId;

    /// Throws at the second of two pools with one name.
    void Init();
    void ReloadPools();

    static void InitSingletone();
    /// Null when there is no such pool, or no manager.
    static Pool* GetPoolByName(const std::string& poolName);
    static Pool& AddNewPool(const std::string& poolName, Ref<SceneObject> poolObj, int poolSize);
    /// The copy goes under the container, whatever the pool's `parent`.
    static Ref<SceneObject> AddObjectToPool(Pool& pool);

    static void InitializeCache(const std::string& levelId);
    static void OnCachedLevelComplete();
    // Sizes are not kept between runs, so these have nothing to do.
    void LoadCahe() {}
    void UpdateCache() {}
    void DeleteCache() {}

private:
    void OnCreate() override;
    void Register(Pool& pool);
    std::vector<Pool> AuthoredPools() const { return {pools.begin(), pools.end()}; }
    void SetAuthoredPools(const std::vector<Pool>& authored) { pools.assign(authored.begin(), authored.end()); }

    std::map<std::string, Pool*> poolsDictionary;
};
