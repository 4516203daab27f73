/*
 * Shares textures by path, after reading and hashing the file on each request to see whether its
 * contents are still the known ones. Weak references find pages someone still holds, while a list
 * in order of use and a map of strong references keep recent ones within a byte budget. One mutex
 * guards all of this state; file reading and texture creation happen outside it, so Load looks the
 * page up again before storing its own.
 */
#include "Render/TextureFileCache.h"

#include "Render/Texture2D.h"

#include <fstream>
#include <functional>
#include <ios>
#include <iterator>
#include <list>
#include <map>
#include <mutex>
#include <string_view>

namespace Engine {

namespace {

// Room for every page of the shipped packages at once (about 85 MB
// today); a page is four bytes a pixel.
constexpr std::size_t TextureFileCacheDefaultBytes = std::size_t{128} << 20;

// Size and hash stand for the contents last loaded from the path. The weak pointer lets the cache
// share a page without keeping it alive.
struct TextureFileCacheEntry {
    std::size_t size = 0;
    std::size_t hash = 0;
    std::weak_ptr<const Texture2D> texture;
    std::list<std::string>::iterator retained; // valid while kept
    bool kept = false;
};

// Methods here expect the mutex to be held. A path is in order and in kept exactly while its
// entry's kept flag is set, and keptBytes is the sum of BytesOf over kept.
struct TextureFileCacheState {
    std::mutex mutex;
    std::map<std::string, TextureFileCacheEntry, std::less<>> entries;
    // Kept pages, least recently asked for first, and what keeps them.
    std::list<std::string> order;
    std::map<std::string, std::shared_ptr<const Texture2D>, std::less<>> kept;
    std::size_t keptBytes = 0;
    std::size_t budget = TextureFileCacheDefaultBytes;

    static std::size_t BytesOf(const Texture2D& texture)
    {
        // Counts decoded size even for a page not decoded yet: 1024 by 1024 is 4 MiB, so the
        // default budget fits 32 of those.
        return static_cast<std::size_t>(texture.Width()) * static_cast<std::size_t>(texture.Height()) * 4;
    }

    void Release(TextureFileCacheEntry& entry, const std::string& path)
    {
        if (!entry.kept)
            return;
        const auto it = kept.find(path);
        // Measured from the kept texture before the erase, which may destroy it. After a rewrite
        // that is the old page, so the bytes once added are the ones taken off.
        keptBytes -= BytesOf(*it->second);
        kept.erase(it);
        order.erase(entry.retained);
        entry.kept = false;
    }

    void Trim()
    {
        while (keptBytes > budget && !order.empty()) {
            // A copy, because Release erases the list node that holds this string.
            const std::string path = order.front();
            auto entry = entries.find(path);
            Release(entry->second, path);
            // A page still held elsewhere keeps its entry, so a later Load can share it again.
            if (entry->second.texture.expired())
                entries.erase(entry);
        }
    }

    void Keep(TextureFileCacheEntry& entry, const std::string& path, std::shared_ptr<const Texture2D> texture)
    {
        // Releasing first avoids counting a page twice and moves it to the recent end of the
        // order.
        Release(entry, path);
        const std::size_t bytes = BytesOf(*texture);
        // A page larger than the whole budget would push out all the others, so it stays shared
        // only through the weak pointer.
        if (bytes > budget)
            return;
        order.push_back(path);
        entry.retained = std::prev(order.end());
        entry.kept = true;
        keptBytes += bytes;
        kept[path] = std::move(texture);
        // Cannot evict the page just added: it is last in order and fits the budget alone. With a
        // budget of 10 and pages of 4, 4 and 4, the oldest goes and 8 remain.
        Trim();
    }
};

TextureFileCacheState& TextureFileCacheShared()
{
    static TextureFileCacheState state;
    return state;
}

} // namespace

std::shared_ptr<const Texture2D> TextureFileCache::Load(const std::string& path, std::string* error)
{
    std::string bytes;
    {
        // In one read: a debug build's per-character stream loop costs as much as the decode.
        std::ifstream in(path, std::ios::binary | std::ios::ate);
        // Opened at the end, so the position is the file's size; -1 marks a failed open.
        const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
        if (size >= 0) {
            bytes.resize(static_cast<std::size_t>(size));
            in.seekg(0);
            in.read(bytes.data(), size);
        }
        // Also catches a file that shrank after it was measured, since a short read sets the fail
        // state.
        if (!in) {
            if (error)
                *error = "cannot read '" + path + "'";
            return nullptr;
        }
    }
    const std::size_t hash = std::hash<std::string_view>{}(bytes);
    TextureFileCacheState& state = TextureFileCacheShared();
    {
        std::lock_guard lock(state.mutex);
        if (auto it = state.entries.find(path); it != state.entries.end() && it->second.size == bytes.size()
            && it->second.hash == hash)
            if (auto texture = it->second.texture.lock()) {
                state.Keep(it->second, path, texture);
                return texture;
            }
    }
    // Made outside the lock (a page's pixels are decoded when first asked
    // for); a thread that made the same bytes' page first wins.
    const std::size_t byteCount = bytes.size();
    std::shared_ptr<const Texture2D> decoded = Texture2D::DeferPng(std::move(bytes), path, error);
    if (!decoded)
        return nullptr;
    std::lock_guard lock(state.mutex);
    // Drops entries whose pages have died, so the map does not grow with paths no longer in use.
    std::erase_if(state.entries, [](const auto& known) { return !known.second.kept && known.second.texture.expired(); });
    TextureFileCacheEntry& entry = state.entries[path];
    if (entry.size == byteCount && entry.hash == hash)
        if (auto texture = entry.texture.lock()) {
            state.Keep(entry, path, texture);
            return texture;
        }
    entry.size = byteCount;
    entry.hash = hash;
    entry.texture = decoded;
    // For a rewritten file this lets go of the old page and keeps the new one.
    state.Keep(entry, path, decoded);
    return decoded;
}

void TextureFileCache::SetRetainedBytes(std::size_t bytes)
{
    TextureFileCacheState& state = TextureFileCacheShared();
    std::lock_guard lock(state.mutex);
    state.budget = bytes;
    // A smaller budget takes effect at once, not at the next Load.
    state.Trim();
}

std::size_t TextureFileCache::RetainedBytes()
{
    TextureFileCacheState& state = TextureFileCacheShared();
    std::lock_guard lock(state.mutex);
    return state.budget;
}

void TextureFileCache::Clear()
{
    TextureFileCacheState& state = TextureFileCacheShared();
    std::lock_guard lock(state.mutex);
    state.entries.clear();
    state.order.clear();
    state.kept.clear();
    state.keptBytes = 0;
}

} // namespace Engine
