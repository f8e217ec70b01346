/*
 * Opens SDL_ttf fonts, caches them by face number and pixel size, and decides which face draws a
 * character. Text code asks FaceFor for a number and passes it to Font, which opens the face from
 * a memory-mapped file on first use. Find adds fallback faces as characters need them and
 * remembers each answer, so face numbers and font pointers hold only until SetWritingSystem
 * changes the main face. The mappings outlive that change and go in the destructor.
 */
#include "platform/sdl/FontProvider.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "platform/Log.h"

namespace zorbel {

// The delegated constructor leaves followsWriting_ false, so a face given from outside is never
// replaced. Recording the first face here saves a second lookup when the texts return to
// simplified Chinese.
FontProvider::FontProvider() : FontProvider(FindCjkFont()) {
    followsWriting_ = true;
    facesByWriting_[writing_] = file_;
}

FontProvider::FontProvider(FontFile file) : file_(std::move(file)) {
    // On failure ok_ keeps its initial false, so Font returns nullptr without calling SDL_ttf.
    if (TTF_Init() != 0) {
        LogError(std::string("text cannot be drawn: ") + TTF_GetError());
        return;
    }
    if (file_.path.empty()) {
        LogError("no font for Chinese text was found; texts stay empty");
        ok_ = false;
    } else {
        ok_ = true;
        LogInfo("font: " + file_.path + " #" + std::to_string(file_.index));
    }
}

FontProvider::~FontProvider() {
    // Open fonts still read their glyphs from the mappings, so they are closed before the memory
    // is unmapped.
    CloseFonts();
    for (auto& [path, mapping] : mapped_) {
        if (mapping.data) munmap(mapping.data, mapping.size);
    }
    if (TTF_WasInit()) TTF_Quit();
}

void FontProvider::CloseFonts() {
    for (auto& [size, font] : fonts_) {
        if (font) TTF_CloseFont(font);
    }
    fonts_.clear();
}

void FontProvider::SetWritingSystem(WritingSystem writing) {
    // English keeps the simplified face it has always had.
    if (writing == WritingSystem::Default) writing = WritingSystem::SimplifiedChinese;
    if (!followsWriting_ || writing == writing_) return;
    writing_ = writing;
    auto it = facesByWriting_.find(writing);
    if (it == facesByWriting_.end())
        it = facesByWriting_.emplace(writing, FindCjkFont(writing)).first;
    const FontFile next = it->second;
    if (next.path.empty() || (next.path == file_.path && next.index == file_.index)) return;
    // The new face is opened before anything is torn down, so a failure leaves the current fonts
    // usable. The handle is kept as size 32 of face 0, where Find can use it at once.
    TTF_Font* font = TTF_WasInit() ? Open(next, 32) : nullptr;
    if (!font) {
        LogError("font '" + next.path + "' for " + WritingSystemName(writing) +
                 " cannot be opened; the face stays");
        // Stores the face in use for this system, so switching to it again stops at the comparison
        // above instead of retrying the bad file.
        it->second = file_;
        return;
    }
    CloseFonts();
    fonts_[{0, 32}] = font;
    file_ = next;
    ok_ = true;
    reported_ = false;
    // Characters may find other fallbacks beside the new face.
    fallbacks_.clear();
    faceOf_.clear();
    ++faceChanges_;
    LogInfo("font: " + file_.path + " #" + std::to_string(file_.index) + " for " +
            WritingSystemName(writing));
}

TTF_Font* FontProvider::Open(const FontFile& file, int pixelSize) {
    auto it = mapped_.find(file.path);
    if (it == mapped_.end()) {
        Mapping mapping;
        const int fd = open(file.path.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat st {};
        // SDL_RWFromConstMem takes its size as an int, hence the upper limit; mmap refuses a
        // length of zero.
        if (fd >= 0 && fstat(fd, &st) == 0 && st.st_size > 0 && st.st_size <= INT32_MAX) {
            void* data =
                mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
            if (data != MAP_FAILED) mapping = {data, static_cast<size_t>(st.st_size)};
        }
        // The mapping stays valid after its descriptor is closed.
        if (fd >= 0) close(fd);
        // Left empty when mapping fails: the file is then read as a file.
        it = mapped_.emplace(file.path, mapping).first;
    }
    if (!it->second.data) return TTF_OpenFontIndex(file.path.c_str(), pixelSize, file.index);
    SDL_RWops* rw = SDL_RWFromConstMem(it->second.data, static_cast<int>(it->second.size));
    // The 1 hands the stream to SDL_ttf, which closes it with the font. The stream does not own
    // the memory, so one mapping serves all sizes and faces of a file.
    return rw ? TTF_OpenFontIndexRW(rw, 1, pixelSize, file.index) : nullptr;
}

TTF_Font* FontProvider::Font(int pixelSize, int face) {
    if (!ok_) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, 512);
    // Fallbacks are numbered from 1: with two of them, 1 and 2 are valid and 3 becomes 0.
    if (face < 0 || face > static_cast<int>(fallbacks_.size())) face = 0;
    if (auto it = fonts_.find({face, pixelSize}); it != fonts_.end()) return it->second;
    const FontFile& file = face == 0 ? file_ : fallbacks_[static_cast<size_t>(face - 1)];
    TTF_Font* font = Open(file, pixelSize);
    if (!font && face != 0) {
        // From now on that face is the main one again (a handle of its own).
        LogError("fallback font '" + file.path + "' cannot be opened: " + TTF_GetError());
        fallbacks_[static_cast<size_t>(face - 1)] = file_;
        return Font(pixelSize, face);
    }
    if (!font) {
        if (!reported_) {
            LogError("font '" + file_.path + "' cannot be opened: " + TTF_GetError());
            reported_ = true;
        }
        // Later calls give up at the top until SetWritingSystem opens another face.
        ok_ = false;
        return nullptr;
    }
    fonts_[{face, pixelSize}] = font;
    return font;
}

FontProvider::Lookup FontProvider::Find(char32_t cp) {
    if (auto it = faceOf_.find(cp); it != faceOf_.end()) return it->second;
    Lookup lookup;
    // Glyphs do not depend on the size: ask the face at any size it is open at (opening
    // one more size of a large face costs about a millisecond).
    TTF_Font* main = nullptr;
    for (const auto& [key, font] : fonts_) {
        if (key.first == 0 && font) {
            main = font;
            break;
        }
    }
    if (!main) main = Font(32, 0);
    if (!main) return lookup;  // no font at all: nothing to remember
    // Control characters count as found, so a line break starts no font search.
    if (cp < 0x20 || TTF_GlyphIsProvided32(main, cp)) {
        lookup.found = true;
    } else {
        const FontFile other = FindFaceFor(cp, file_);
        if (!other.path.empty()) {
            int face = 0;
            // Characters served by the same file and index share one number, and so share its open
            // fonts.
            for (size_t i = 0; i < fallbacks_.size() && face == 0; ++i) {
                if (fallbacks_[i].path == other.path && fallbacks_[i].index == other.index)
                    face = static_cast<int>(i) + 1;
            }
            if (face == 0) {
                fallbacks_.push_back(other);
                face = static_cast<int>(fallbacks_.size());
                LogInfo("font: " + other.path + " #" + std::to_string(other.index) +
                        " draws what the main face lacks");
            }
            lookup = {face, true};
        } else {
            LogError("font: no installed face has U+" + [cp] {
                char hex[16];
                std::snprintf(hex, sizeof hex, "%04X", static_cast<unsigned>(cp));
                return std::string(hex);
            }() + "; it is drawn as a box");
        }
    }
    // Misses are stored too, as face 0 and not found, so the search and its log line are not
    // repeated for each drawing.
    faceOf_.emplace(cp, lookup);
    return lookup;
}

int FontProvider::FaceFor(char32_t cp) {
    return Find(cp).face;
}

bool FontProvider::HasGlyph(char32_t cp) {
    return Find(cp).found;
}

}  // namespace zorbel
