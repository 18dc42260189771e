// The store file's format against QSettings' own: the files QSettings wrote read here,
// the files written here read there, hand-edited values read as they always did.

#include <QSettings>
#include <QStringList>

#include "store/ini_document.h"
#include "store_media.h"

namespace varnok::testing {
namespace {

// Texts a fighter's fields can hold, the awkward ones for an INI file above all.
// A hex escape runs on through every hex digit, so a text that goes on with a letter
// after one is written as two literals, which the missing-comma check cannot tell apart.
// NOLINTBEGIN(bugprone-suspicious-missing-comma)
const char* const kTexts[] = {
    "Вася Пупкин",
    "",
    " lead",
    "trail ",
    "  ",
    "a, b",
    "a,b",
    "semi;colon",
    "q\"u",
    "back\\slash",
    "\\x41",
    "@Variant(x)",
    "@@y",
    "@",
    "@String(z)",
    "= #1 [save2]",
    "[save2]",
    "; not a comment",
    "line\nbreak",
    "cr\rlf",
    "tab\there",
    "\ttab",
    "bell\a",
    "\x01"
    "a",
    "x\x7f",
    "-5",
    "123456788922",
    "-none-",
    "\xEF\xBB\xBF"
    "bom first",
    "\xEF\xBB\xBF\xEF\xBB\xBF"
    "two",
    "mid\xEF\xBB\xBF"
    "dle",
    "\xEF\xBF\xBD",
    "\xF0\x9F\x98\x80 beyond the BMP",
    "ends with backslash\\",
    "\"quoted\"",
    "%41",
    "a/b",
};
// NOLINTEND(bugprone-suspicious-missing-comma)

bool startsWithBom(const std::string& text) { return text.rfind("\xEF\xBB\xBF", 0) == 0; }

std::string key(std::size_t i) {
    std::string k = "k";
    k += std::to_string(i);
    return k;
}

QString qsettingsKey(std::size_t i) { return QStringLiteral("save1/") + QString::fromStdString(key(i)); }

// The line of `key` in a file, as bytes.
QByteArray lineOf(const QByteArray& file, const std::string& key) {
    for (const QByteArray& line : file.split('\n')) {
        if (line.startsWith(QByteArray::fromStdString(key) + '=')) return line;
    }
    return "<no line>";
}

// The format is the text's, kept alike by every medium.
using FormatOnEveryMedium = OnMedium;
using StoreFormat = StoreFolder;

TEST_P(FormatOnEveryMedium, WritesEveryTextAsQSettingsDoesAndBothReadItBackExactly) {
    {
        const auto store = open();
        for (std::size_t i = 0; i < std::size(kTexts); ++i)
            ASSERT_EQ(store->write("save1", {{key(i), kTexts[i]}}), StoreOutcome::Done);
    }
    {
        QSettings theirs(path("theirs.conf"), QSettings::IniFormat);
        for (std::size_t i = 0; i < std::size(kTexts); ++i)
            theirs.setValue(qsettingsKey(i), QString::fromUtf8(kTexts[i]));
    }
    const QByteArray ours = fileBytes(path());
    const QByteArray theirs = fileBytes(path("theirs.conf"));
    const auto again = open();
    const QSettings reader(path(), QSettings::IniFormat);
    for (std::size_t i = 0; i < std::size(kTexts); ++i) {
        const std::string text = kTexts[i];
        EXPECT_EQ(again->read("save1", key(i)), text) << text;
        EXPECT_EQ(reader.value(qsettingsKey(i)).toString().toStdString(), text) << text;
        // QSettings drops a leading U+FEFF, so that is escaped here and written as
        // QSettings writes it nowhere else.
        if (text.find("\xEF\xBB\xBF") == std::string::npos) {
            EXPECT_EQ(lineOf(ours, key(i)), lineOf(theirs, key(i))) << text;
        }
    }
}

TEST_P(FormatOnEveryMedium, ReadsEveryTextQSettingsWrote) {
    {
        QSettings theirs(path(), QSettings::IniFormat);
        for (std::size_t i = 0; i < std::size(kTexts); ++i)
            theirs.setValue(qsettingsKey(i), QString::fromUtf8(kTexts[i]));
    }
    const auto store = open();
    for (std::size_t i = 0; i < std::size(kTexts); ++i) {
        if (startsWithBom(kTexts[i])) continue;  // QSettings lost it when it wrote the file
        EXPECT_EQ(store->read("save1", key(i)), kTexts[i]) << kTexts[i];
    }
}

TEST_P(FormatOnEveryMedium, HandEditedLinesReadAsTheyAlwaysDid) {
    struct Case {
        const char* file;
        const char* section;
        const char* key;
        std::optional<std::string> text;
    };
    const Case cases[] = {
        {"[save1]\nname=Al,ice\n", "save1", "name", "Al, ice"},
        {"[save1]\nname = \"  Bob \" ; a comment\n", "save1", "name", "  Bob "},
        {"[save1]\nname=a  ,  b  \n", "save1", "name", "a, b"},
        {"[save1]\nname=\\x41\\101\\x1234567\\q\n", "save1", "name", "AA\xE4\x95\xA7"},
        {"[save1]\nname=one\\\ntwo\n", "save1", "name", "onetwo"},
        {"[save1]\r\nname=crlf\r\n", "save1", "name", "crlf"},
        {"\xEF\xBB\xBF[save1]\nname=after a byte order mark\n", "save1", "name", "after a byte order mark"},
        {"[save1]\nname=first\n[save2]\nname=x\n[save1]\nname=last\n", "save1", "name", "last"},
        {"[save1]\n%U041A%41\\b=v\n", "save1", "КA/b", "v"},
        {"[save1]\nname=@@at\n", "save1", "name", "@at"},
        {"[save1]\nname=@String(nul\\0)\n", "save1", "name", std::string("nul\0", 4)},
        {"[save1]\nname=@ByteArray(bytes)\n", "save1", "name", "bytes"},
        {"[save1]\nname=@Variant(\\0\\0\\0\\n\\0\\0\\0\\0\\x6\\0\\x46\\0o\\0o)\n", "save1", "name", std::nullopt},
        {"[save1]\nname=@Invalid()\n", "save1", "name", std::nullopt},
        {"[save1]\nname=@Rect(1 2 3 4)\n", "save1", "name", std::nullopt},
        {"[save1]\nname=a, @Invalid()\n", "save1", "name", std::nullopt},
        {"[%General]\nname=not outside\n", "General", "name", "not outside"},
        {"; only a comment\n[save1]\n;name=commented out\n", "save1", "name", std::nullopt},
        {"[save1]\nname=\"open to the end\n", "save1", "name", "open to the end\n"},
    };
    for (const Case& c : cases) {
        putFile(path(), c.file);
        const auto store = open();
        EXPECT_EQ(store->read(c.section, c.key), c.text) << c.file;
        const QSettings theirs(path(), QSettings::IniFormat);
        const QVariant value = theirs.value(QString::fromUtf8(c.section) + u'/' + QString::fromUtf8(c.key));
        // Where QSettings reads a text, it reads the same one.
        if (c.text && value.typeId() == QMetaType::QString) {
            EXPECT_EQ(value.toString().toStdString(), *c.text) << c.file;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Media, FormatOnEveryMedium, ::testing::ValuesIn(kEveryMedium), mediumName);

TEST_F(StoreFormat, AnEditChangesOnlyTheLinesOfItsKeys) {
    const std::string before =
        "; kept by hand\r\n[save1]\r\nname=Old ; a "
        "comment\r\nextra=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\0\\x5)\r\n"
        "money=1\r\n\r\n[save2]\r\nname=Other\r\n";
    IniDocument document = IniDocument::parse(before);
    ASSERT_EQ(document.bytes(), before);
    ASSERT_TRUE(document.set(u"save1/name", u"New"));
    ASSERT_TRUE(document.set(u"save1/str", u"5"));
    ASSERT_TRUE(document.set(u"save3/name", u"Third"));
    document.remove(u"save1/money");
    EXPECT_EQ(document.bytes(),
              "; kept by hand\r\n[save1]\r\nname=New; a "
              "comment\r\nextra=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\0\\x5)\r\n"
              "str=5\r\n\r\n[save2]\r\nname=Other\r\n\r\n[save3]\r\nname=Third\r\n");
}

TEST_F(StoreFormat, AFileEndingInAnOpenLineTakesEditsAfterIt) {
    // Without care a new line would land inside the quote or after the escape, and be
    // read as part of the old value.
    for (const char* end : {"kill=\"9", "kill=\"9\\", "kill=9\\", "kill=\"9\\\r", "kill=\" 9 \"\\\n", "kill=9\\\r"}) {
        const std::string before = std::string("[save1]\nname=a\n[save2]\n") + end;
        IniDocument document = IniDocument::parse(before);
        EXPECT_TRUE(document.damaged()) << end;
        const IniDocument::Values values = document.values();
        ASSERT_TRUE(document.set(u"save2/name", u"b"));
        IniDocument::Values expected = values;
        expected[u"save2/name"] = u"b";
        EXPECT_EQ(IniDocument::parse(document.bytes()).values(), expected) << end;
    }
}

}  // namespace
}  // namespace varnok::testing
