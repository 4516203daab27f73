#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace Engine {

class Texture2D;

// Picture pages shared by the whole process, so every content mount and
// every scene that reads the same atlas page gets one page, decoded once, when
// its pixels are first asked for (a page nothing draws is never decoded). A
// file is the same while its path, size and bytes are: a rewritten file is
// read afresh, and whoever holds the old picture keeps it unchanged. The
// pages are const (an edit needs its own copy). A page in use anywhere is
// always shared; pages no one uses stay up to a budget of pixel bytes, the
// least recently asked for going first. Safe to call from any thread.
class TextureFileCache {
public:
    // Null, with the reason in error, when the file cannot be read or is no
    // picture (a PNG whose header reads is decoded later, see Texture2D::DeferPng).
    static std::shared_ptr<const Texture2D> Load(const std::string& path, std::string* error = nullptr);

    // Pixel bytes kept for pages no one else holds (the default fits every
    // shipped package).
    static void SetRetainedBytes(std::size_t bytes);
    static std::size_t RetainedBytes();
    // Forgets every page (those in use stay alive with their holders).
    static void Clear();
};

} // namespace Engine
