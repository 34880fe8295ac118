/*
 * Keeps copies of a template in a list per pool and hands out the first inactive one, so that a
 * copy is taken by activating it and given back by deactivating it. The manager creates the shared
 * container, then fills each pool and files its address by name, and lookups go through that
 * dictionary. The static functions reach the manager through one shared instance, which must be
 * set before pools without a parent of their own can make copies. A separate cache keeps a running
 * mean of sizes for each level.
 */
#include "framework/scene/object_pool.h"
#include "engine/core/strings.h"

namespace {

PoolManager& Manager() {
    // The first dereference gives the stored reference, the second the manager. Nothing is tested
    // here, so callers need a live manager; GetPoolByName checks for one first.
    return **PoolManager::instance;
}

Ref<SceneObject> AddCopyUnder(Ref<SceneObject> holder, Pool& pool, std::optional<Vec3> position, bool active) {
    if (!pool.objectToPool) return {};
    const auto copy = Instantiate(pool.objectToPool);
    pool.pooledObjects.push_back(copy);
    if (position) copy->SetPosition(*position);
    copy->SetParent(holder);
    // Activation comes last, so the copy is already placed and parented when it becomes active.
    copy->SetActive(active);
    return copy;
}

}  // namespace

void Pool::Describe(Schema& schema) {
    schema.Field("name", &Pool::name);
    schema.Field("objectToPool", &Pool::objectToPool);
    schema.Field("poolSize", &Pool::poolSize);
    schema.Field("willGrow", &Pool::willGrow);
    schema.Field("parent", &Pool::parent);
}

void Pool::InitializePool() {
    pooledObjects.clear();
    if (!objectToPool) return Log::Error("The pool \"{}\" has no object to pool.", name);
    ReloadPool();
}

void Pool::ReloadPool() {
    while (objectToPool && std::ssize(pooledObjects) < poolSize) AddObjectToPool();
    // The size counts as at least 0. A negative one would otherwise keep the loop going on an
    // empty list. With 5 copies and a size of 3 the last two are destroyed, active or not.
    while (std::ssize(pooledObjects) > std::max(poolSize, 0)) {
        Destroy(pooledObjects.back());
        pooledObjects.pop_back();
    }
}

Ref<SceneObject> Pool::AddCopy(std::optional<Vec3> position, bool active) {
    // The manager is needed only when the pool has no parent of its own.
    return AddCopyUnder(parent ? parent : Manager().objectsContainer, *this, position, active);
}

Ref<SceneObject> Pool::HandOut(std::optional<Vec3> position, std::optional<bool> active) {
    // A copy that was destroyed elsewhere stays in the list as a null reference, so it has to be
    // skipped.
    const auto idle = std::ranges::find_if(pooledObjects, [](const auto& copy) { return copy && !copy->IsActive(); });
    // A new copy stays inactive unless activation was asked for. Until the caller activates it,
    // the next call can hand out the same copy again.
    if (idle == pooledObjects.end()) return willGrow ? AddCopy(position, active.value_or(false)) : nullptr;
    const Ref<SceneObject> copy = *idle;
    if (position) copy->SetPosition(*position);
    if (active) copy->SetActive(*active);
    return copy;
}

void PoolCache::UpdateSize(int newSizeValue) {
    Log::Info("## updating cache for {} old value: {} new val: {} updates count: {}", poolName, poolSize, newSizeValue,
              updatesCount);
    // The old mean is weighted by the count before it is raised: size 10 with count 1 and a new
    // value of 15 gives 25 / 2, cut to 12.
    poolSize = (poolSize * updatesCount + newSizeValue) / (updatesCount + 1);
    ++updatesCount;
    Log::Info("## new size: {} updates count:{}", poolSize, updatesCount);
}

std::vector<PoolCache>* PoolManagerCache::GetPoolCache(const std::string& levelId) {
    const auto found = poolsCache.find(levelId);
    return found == poolsCache.end() ? nullptr : &found->second;
}

void PoolManager::Describe(Schema& schema) {
    schema.Field("objectsContainer", &PoolManager::objectsContainer);
    schema.Property("pools", &PoolManager::AuthoredPools, &PoolManager::SetAuthoredPools);
    schema.Field("poolType", &PoolManager::poolType);
    schema.Field("useCache", &PoolManager::useCache);
    schema.Field("debugMode", &PoolManager::debugMode);
}

// The instance is set first because Init returns without it and because filling the pools reads
// the container through it.
void PoolManager::OnCreate() {
    *instance = this;
    Init();
}

void PoolManager::Init() {
    if (!*instance) return;
    if (!objectsContainer) objectsContainer = CreateObject("PooledObjects");
    if (poolType == PoolManagerType::Global) {
        Owner().KeepAcrossScenes();
        objectsContainer->KeepAcrossScenes();
    }
    // Without this a second Init would meet its own names and throw.
    poolsDictionary.clear();
    for (Pool& pool : pools) Register(pool);
}

void PoolManager::Register(Pool& pool) {
    pool.InitializePool();
    // The dictionary keeps the pool's address, so the pool has to stay where it is in `pools`.
    if (!poolsDictionary.emplace(pool.name, &pool).second) {
        throw std::invalid_argument(fmt::format("Two pools are named {}.", Quoted(pool.name)));
    }
}

void PoolManager::ReloadPools() {
    for (Pool& pool : pools) pool.ReloadPool();
}

void PoolManager::InitSingletone() {
    if (const auto found = FindComponent<PoolManager>()) found->OnCreate();
}

Pool* PoolManager::GetPoolByName(const std::string& poolName) {
    // A lookup may come before the manager's own OnCreate, so the manager is searched for and set
    // up on demand.
    if (!*instance) InitSingletone();
    if (!*instance) return nullptr;
    const auto found = Manager().poolsDictionary.find(poolName);
    return found == Manager().poolsDictionary.end() ? nullptr : found->second;
}

Pool& PoolManager::AddNewPool(const std::string& poolName, Ref<SceneObject> poolObj, int poolSize) {
    // Adding at the end of a deque leaves the other pools in place, so the addresses in the
    // dictionary stay good.
    Pool& pool = Manager().pools.emplace_back(poolName, poolObj, poolSize, true);
    Manager().Register(pool);
    return pool;
}

Ref<SceneObject> PoolManager::AddObjectToPool(Pool& pool) {
    return AddCopyUnder(Manager().objectsContainer, pool, {}, false);
}

void PoolManager::InitializeCache(const std::string& levelId) {
    Manager().currentCacheId = levelId;
    if (Manager().cache.ContainsLevel(levelId)) {
        Manager().ReloadPools();
    } else {
        Log::Info("There is no cache");
    }
}

void PoolManager::OnCachedLevelComplete() {
    Manager().currentCacheId.clear();
}
