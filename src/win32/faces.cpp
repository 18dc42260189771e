#include "win32/faces.h"

#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "win32/inflate.h"

namespace varnok::win32 {
namespace {

constexpr double kDesignedDpi = 96.0;
constexpr double kDefaultPoints = 8.25;

// No default: a face added to the designs fails to build until it is mapped here.
const wchar_t* familyOf(Face face) {
    switch (face) {
    case Face::ComicSans: return L"Comic Relief";
    case Face::SansSerif: return L"Varnok Sans";
    }
    return L"Varnok Sans";  // out of range: the design check refuses it first
}

// Far beyond any face the program carries: a size past it is a damaged resource.
constexpr std::uint32_t kLargestFace = 16U << 20;

struct Registering {
    bool all = true;
    // One buffer for every face in turn: Windows keeps its own copy of each.
    std::vector<std::uint8_t> face;
};

// Each face is kept deflated (four bytes of its size, least significant first, then a
// raw DEFLATE stream): 40 % of the program's size otherwise.
BOOL CALLBACK registerOne(HMODULE module, LPCWSTR type, LPWSTR name, LONG_PTR context) {
    Registering& registering = *reinterpret_cast<Registering*>(context);
    HRSRC found = ::FindResourceW(module, name, type);
    HGLOBAL loaded = found != nullptr ? ::LoadResource(module, found) : nullptr;
    const auto* bytes = static_cast<const std::uint8_t*>(loaded != nullptr ? ::LockResource(loaded) : nullptr);
    const DWORD stored = bytes != nullptr ? ::SizeofResource(module, found) : 0;
    const std::uint32_t size = stored < 4 ? 0
                                          : bytes[0] | (std::uint32_t{bytes[1]} << 8) |
                                                (std::uint32_t{bytes[2]} << 16) | (std::uint32_t{bytes[3]} << 24);
    if (size == 0 || size > kLargestFace) {
        registering.all = false;
        return TRUE;
    }
    registering.face.resize(size);
    DWORD faces = 0;
    if (!inflate(std::span(bytes + 4, stored - 4), registering.face) ||
        ::AddFontMemResourceEx(registering.face.data(), size, nullptr, &faces) == nullptr || faces == 0) {
        registering.all = false;
    }
    return TRUE;
}

}  // namespace

bool registerFaces() {
    Registering registering;
    // Every RCDATA resource of the program is a face.
    if (!::EnumResourceNamesW(nullptr, RT_RCDATA, registerOne, reinterpret_cast<LONG_PTR>(&registering))) {
        return false;
    }
    return registering.all;
}

FaceCache::~FaceCache() {
    for (const auto& [key, made] : fonts_) ::DeleteObject(made.font);
}

double FaceCache::emPixels(const std::optional<FontSpec>& spec, UINT dpi) {
    const FontSpec font = spec.value_or(FontSpec{Face::SansSerif, kDefaultPoints, false});
    // Rounded at 96 dpi first, as the designs measure it, then scaled whole.
    const int designed = static_cast<int>(std::lround(font.points * kDesignedDpi / 72.0));
    return ::MulDiv(designed, static_cast<int>(dpi), static_cast<int>(kDesignedDpi));
}

GlyphAdvances& FaceCache::advancesFor(const std::optional<FontSpec>& spec) {
    const FontSpec font = spec.value_or(FontSpec{Face::SansSerif, kDefaultPoints, false});
    std::unique_ptr<GlyphAdvances>& made = advances_[{static_cast<int>(font.face), font.bold}];
    if (!made) made = std::make_unique<GlyphAdvances>(familyOf(font.face), font.bold);
    return *made;
}

HFONT FaceCache::fontFor(const std::optional<FontSpec>& spec, UINT dpi) { return madeFor(spec, dpi).font; }

int FaceCache::height(const std::optional<FontSpec>& spec, UINT dpi) { return madeFor(spec, dpi).height; }

int FaceCache::lineSpacing(const std::optional<FontSpec>& spec, UINT dpi) {
    const Made& made = madeFor(spec, dpi);
    return made.height + made.leading;
}

const FaceCache::Made& FaceCache::madeFor(const std::optional<FontSpec>& spec, UINT dpi) {
    const FontSpec font = spec.value_or(FontSpec{Face::SansSerif, kDefaultPoints, false});
    const auto key = std::make_tuple(static_cast<int>(font.face), font.points, font.bold, dpi);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    const auto pixels = static_cast<int>(emPixels(spec, dpi));
    Made made;
    made.font =
        ::CreateFontW(-pixels, 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                      OUT_TT_ONLY_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, DEFAULT_PITCH, familyOf(font.face));
    // Measured once here: asking a control's DC each time it is synced or painted costs
    // a trip to Wine's server.
    HDC dc = ::CreateCompatibleDC(nullptr);
    HGDIOBJ before = ::SelectObject(dc, made.font);
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(dc, &metrics);
    ::SelectObject(dc, before);
    ::DeleteDC(dc);
    made.height = static_cast<int>(metrics.tmHeight);
    made.leading = static_cast<int>(metrics.tmExternalLeading);
    return fonts_.emplace(key, made).first->second;
}

}  // namespace varnok::win32
