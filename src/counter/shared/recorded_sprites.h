#pragma once

#include "engine/script.h"

/// How one sprite was sorted before anything lifted it.
struct OrdersLayerParams {
    int defaultOrderInLayer = 0;
    Ref<Sprite> currentSprite;
    SortingLayer defaultSortingLayerName = SortingLayer::Default;
};

/// The sprites on and below an object, inactive ones too, as they are sorted now.
inline std::vector<OrdersLayerParams> RecordSprites(SceneObject& object) {
    std::vector<OrdersLayerParams> records;
    for (const auto& sprite : object.GetAllInChildren<Sprite>(true)) {
        records.push_back({sprite->order, sprite, sprite->sortingLayer});
    }
    return records;
}

/// Gives every sprite that still exists its recorded order plus `lift`.
inline void LiftSprites(const std::vector<OrdersLayerParams>& records, int lift) {
    for (const auto& record : records) {
        if (record.currentSprite) record.currentSprite->order = record.defaultOrderInLayer + lift;
    }
}
