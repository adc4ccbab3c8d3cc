/*
 * Loads a sprite by key and shows it on the object's image, either blocking or as a task. Every
 * load passes through `BeginLoad`, which clears the image and replaces the one handle that the
 * component holds.
 */
#include "client/core/widgets/CatalogImage.h"

#include "engine/assets/Catalogue.h"
#include "engine/data/Json.h"
#include "engine/ui/graphics/Image.h"

namespace client {

void CatalogImage::UnloadImage() {
    // The image lets go of the sprite before the handle is released.
    Show(nullptr);
    _iconHandle.Release();
}

void CatalogImage::LoadImage(std::string key) {
    LoadQuietly(std::move(key)).Forget();
}

void CatalogImage::LoadImageSync(std::string key) {
    if (BeginLoad(std::move(key))) Show(_iconHandle.WaitForCompletion());
}

Task<> CatalogImage::LoadImageAsync(std::string key) {
    if (BeginLoad(std::move(key))) Show(co_await _iconHandle);
}

bool CatalogImage::BeginLoad(std::string key) {
    UnloadImage();
    if (!key.empty()) _iconHandle = catalogue::Load<Sprite>(std::move(key));
    return _iconHandle.IsValid();
}

Task<> CatalogImage::LoadQuietly(std::string key) {
    // Only a DataError is swallowed; other exceptions leave the task.
    try {
        co_await LoadImageAsync(std::move(key));
    } catch (const DataError&) { // NOLINT(bugprone-empty-catch): the catalogue has logged what is missing.
    }
}

void CatalogImage::Show(const Sprite* sprite) const {
    if (auto* image = GetObject().Get<ui::Image>()) {
        image->SetSprite(sprite);
        // Without a sprite the image is switched off as well.
        image->SetEnabled(sprite != nullptr);
    }
}

} // namespace client
