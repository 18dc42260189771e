// Loads a store file from arbitrary bytes, reads both slots through the real store, and
// checks what every edit must keep: the file reads back byte for byte, a save of slot 1
// changes nothing but slot 1's keys, a repair leaves no damage and changes no value.

#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "store/ini_document.h"
#include "store/ini_file_store.h"

namespace {

using varnok::IniDocument;

constexpr const char* kKeys[] = {"name", "str", "hea1", "hea2", "heals", "exp", "kill", "money"};

void check(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "store_fuzzer: %s\n", what);
    std::abort();
}

// The edit must land exactly: `expected` is what every key then reads as.
void checkLands(const IniDocument& edited, const IniDocument::Values& expected, const char* what) {
    check(IniDocument::parse(edited.bytes()).values() == expected, what);
    check(IniDocument::parse(edited.bytes()).bytes() == edited.bytes(), "an edited file does not read back whole");
}

void saveSlotOne(IniDocument document, const char* what) {
    IniDocument::Values expected = document.values();
    const std::u16string texts[] = {u"Вася, \"Гроза\"; = @x \\",   u"",   u" 1 ",         u"\uFEFF2",
                                    std::u16string(u"a\nb\0c", 5), u"-5", u"@Variant(x)", u"\t;"};
    for (std::size_t i = 0; i < std::size(kKeys); ++i) {
        const std::u16string key = IniDocument::fullKey(u"save1", varnok::ini::fromUtf8(kKeys[i]));
        check(document.set(key, texts[i]), "a slot key names nothing");
        expected[key] = texts[i];
    }
    checkLands(document, expected, what);
}

QString storeFile() {
    static QTemporaryDir dir;
    return dir.filePath(QStringLiteral("Varnok.conf"));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    // The real store, reading the file as the game does at start.
    {
        QFile file(storeFile());
        check(file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                  file.write(bytes.data(), static_cast<qint64>(size)) == static_cast<qint64>(size),
              "the fuzz file cannot be written");
    }
    varnok::IniFileStore store(storeFile());
    for (const char* section : {"save1", "save2"}) {
        for (const char* key : kKeys) (void)store.read(section, key);
    }

    const IniDocument document = IniDocument::parse(bytes);
    check(document.bytes() == bytes, "a file does not read back byte for byte");

    // As the store saves when no copy of a damaged file could be kept: damage in place.
    saveSlotOne(document, "a save over a damaged file did not land");

    IniDocument removed = document;
    IniDocument::Values expected = document.values();
    removed.remove(u"save2/name");
    expected.erase(u"save2/name");
    checkLands(removed, expected, "a removal did not land");

    IniDocument repaired = document;
    repaired.repair();
    check(!repaired.damaged(), "a repaired file is still damaged");
    check(repaired.values() == document.values(), "a repair changed a value");
    saveSlotOne(repaired, "a save over a repaired file did not land");
    return 0;
}
