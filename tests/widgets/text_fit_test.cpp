// Every text of every screen fits its designed box in the faces the game draws with,
// and is drawn in one face, with no glyph taken from a fallback font.

#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <algorithm>

#include "form/screen_names.h"
#include "qt/wrap_button.h"
#include "screen_tour.h"
#include "text_checks.h"

namespace varnok::widget_tests {
namespace {

// One way the fit can fail, told the way a designer would fix it.
std::string misfit(const QWidget* w, const char* what, int needed, int available) {
    return w->objectName().toStdString() + " \"" + shownText(w).toStdString() + "\": " + what + " needs " +
           std::to_string(needed) + " px, has " + std::to_string(available) + " px";
}

// A label keeps its designed box and wraps within it, so the box must hold as many
// lines as its height has room for: one for most, two for the hints.
// A label of one line must also end before the next text of its row begins, or its
// text runs into that one ("-123" into the "/" after it, "1000/ 1000" crowded).
int roomBesideNeighbours(const QLabel* label, int width) {
    const QRect mine = label->geometry();
    for (const QObject* o : label->parentWidget()->children()) {
        const auto* other = qobject_cast<const QWidget*>(o);
        if (other == nullptr || other == label || !other->isVisible() || shownText(other).isEmpty()) continue;
        if (qobject_cast<const QGroupBox*>(other) != nullptr) continue;
        const QRect theirs = other->geometry();
        const int shared = std::min(mine.bottom(), theirs.bottom()) - std::max(mine.top(), theirs.top()) + 1;
        if (shared * 2 <= std::min(mine.height(), theirs.height())) continue;
        // Flush against the next text, the two read as one: two pixels apart at least.
        constexpr int gap = 2;
        if (theirs.left() > mine.left() && theirs.left() < mine.left() + width + gap) {
            width = std::min(width, theirs.left() - mine.left() - gap);
        }
    }
    return width;
}

void checkLabel(const QLabel* label, std::vector<std::string>& misfits) {
    const QString text = label->text();
    const QFontMetrics fm(label->font());
    QRect box = label->contentsRect();
    const int lines = std::max(1, box.height() / fm.lineSpacing());
    if (lines == 1) {
        box.setWidth(roomBesideNeighbours(label, box.width()));
        const int width = fm.horizontalAdvance(text);
        if (width > box.width()) misfits.push_back(misfit(label, "one line", width, box.width()));
        if (fm.height() > box.height()) misfits.push_back(misfit(label, "line height", fm.height(), box.height()));
        return;
    }
    const QRect wrapped =
        fm.boundingRect(QRect(0, 0, box.width(), 1 << 20), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    if (wrapped.width() > box.width()) misfits.push_back(misfit(label, "wrapped width", wrapped.width(), box.width()));
    if (wrapped.height() > box.height()) {
        misfits.push_back(misfit(label, "wrapped height", wrapped.height(), box.height()));
    }
}

// The text and the style's margin around it, as a button asks for in its size hint.
// A caption wraps at spaces, so a tall button may hold it on more than one line; a
// button one line high must hold it on one.
void checkButton(const QPushButton* button, std::vector<std::string>& misfits) {
    const QFontMetrics fm(button->font());
    const QStyle* style = button->style();
    const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
                       2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    const QSize text =
        fm.boundingRect(QRect(0, 0, button->width() - margin, 1 << 20), WrapButton::kTextFlags, button->text()).size();
    if (text.width() + margin > button->width()) {
        misfits.push_back(misfit(button, "width with margin", text.width() + margin, button->width()));
    }
    const int frame = 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    if (text.height() + frame > button->height()) {
        misfits.push_back(misfit(button, "height with frame", text.height() + frame, button->height()));
    }
}

// The round indicator, the style's gap and the caption, on one line.
void checkOption(const QRadioButton* option, std::vector<std::string>& misfits) {
    const QFontMetrics fm(option->font());
    const QStyle* style = option->style();
    const int needed = style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, option) +
                       style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, option) +
                       fm.size(Qt::TextShowMnemonic, option->text()).width();
    if (needed > option->width()) misfits.push_back(misfit(option, "indicator and caption", needed, option->width()));
    if (fm.height() > option->height()) misfits.push_back(misfit(option, "line height", fm.height(), option->height()));
}

// Where the frame draws its caption, in the face it draws it in, must end inside the frame.
void checkFrame(const QGroupBox* frame, std::vector<std::string>& misfits) {
    const QRect caption = frameCaptionRect(frame);
    const QFontMetrics fm(frame->font());
    const int needed = caption.left() + fm.size(Qt::TextShowMnemonic, frame->title()).width();
    if (needed > frame->width()) misfits.push_back(misfit(frame, "caption", needed, frame->width()));
    if (caption.right() >= frame->width())
        misfits.push_back(misfit(frame, "caption box", caption.right() + 1, frame->width()));
}

// Checks every text control of the visible screen; gives the names it checked.
std::vector<std::string> checkScreen(const GameRun& run, std::vector<std::string>& misfits,
                                     std::vector<std::string>& wrongFaces) {
    std::vector<std::string> checked;
    for (QWidget* w : run.view().findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || shownText(w).isEmpty()) continue;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            checkLabel(label, misfits);
        } else if (auto* button = qobject_cast<QPushButton*>(w)) {
            checkButton(button, misfits);
        } else if (auto* option = qobject_cast<QRadioButton*>(w)) {
            checkOption(option, misfits);
        } else if (auto* frame = qobject_cast<QGroupBox*>(w)) {
            checkFrame(frame, misfits);
        }
        if (const std::string wrong = wrongFace(shownText(w), w->font()); !wrong.empty()) {
            wrongFaces.push_back(w->objectName().toStdString() + ": " + wrong);
        }
        checked.push_back(w->objectName().toStdString());
    }
    return checked;
}

using TextFit = WindowTest;

TEST_F(TextFit, EveryTextOfEveryScreenFitsAndIsDrawnInOneFace) {
    tourScreens(run(), [&](const char* stop) {
        SCOPED_TRACE(stop);
        std::vector<std::string> misfits;
        std::vector<std::string> wrongFaces;
        const std::vector<std::string> checked = checkScreen(run(), misfits, wrongFaces);
        EXPECT_TRUE(misfits.empty()) << "does not fit:" << joined(misfits);
        EXPECT_TRUE(wrongFaces.empty()) << "not in the intended face:" << joined(wrongFaces);
        // Every text control of the form was looked at.
        for (const Control& c : run().game().visibleForm()->controls()) {
            if (c.text.empty() || !c.visible || c.kind == ControlKind::TextBox || c.kind == ControlKind::Shape)
                continue;
            EXPECT_NE(std::find(checked.begin(), checked.end(), c.name), checked.end()) << c.name << " not checked";
        }
    });
}

// A label or a frame that cannot show its whole text shows it cut short with "…", and
// holds the whole of it in its tooltip and its accessible name; one that can shows it
// whole.
void checkWholeOrCut(QWidget* w, const QString& shown, const std::string& held, std::vector<std::string>& faults) {
    const QString whole = QString::fromStdString(held);
    const QString drawn = QString(shown).replace(QLatin1Char('\n'), QLatin1Char(' '));
    const std::string name = w->objectName().toStdString() + " \"" + held + "\"";
    if (drawn == whole) {
        if (!w->toolTip().isEmpty()) faults.push_back(name + " is whole but has a tooltip");
        return;
    }
    if (!drawn.endsWith(QChar(0x2026))) {
        faults.push_back(name + " is shown as \"" + drawn.toStdString() + "\", neither whole nor cut with …");
        return;
    }
    const QString kept = drawn.chopped(1).trimmed();
    if (!whole.simplified().startsWith(kept)) faults.push_back(name + " is cut as \"" + drawn.toStdString() + "\"");
    if (w->toolTip() != whole) faults.push_back(name + " is cut and its tooltip is not its whole text");
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    const QString spoken = face != nullptr ? face->text(QAccessible::Name) : QString();
    if (!spoken.contains(whole))
        faults.push_back(name + " is cut and is announced as \"" + spoken.toStdString() + "\"");
}

// The longest values a fighter can carry, set on every screen that shows them; in
// rounds, since a health line shows one value of each round at a time. A round's
// "plname" captions the stat panels too.
using Values = std::vector<std::pair<const char*, const char*>>;
const Values kLongValues[] = {
    {
        {"plname", "Александр Македонски"},  // 20 characters: the box's limit
        {"pl", "Александр Македонски"},
        {"en", "Александр Македонски"},
        {"enname", "Александр Македонски"},
        {"money", "-12345"},
        {"heals", "-123"},
        {"hea2", "-123"},
        {"str", "123456789012"},
        {"plheals", "-123"},
        {"enheals", "-123"},
        {"kill", "-12345"},
    },
    {
        {"money", "123456788922"},
        {"heals", "1000"},
        {"hea2", "1000"},
        {"hea1", "-12345"},
        {"exp", "-12345"},
        {"plheals", "1000"},
        {"plhea2", "1000"},
        {"enheals", "1000"},
        {"enhea2", "1000"},
        {"plstr", "-12345"},
        {"enstr", "-12345"},
    },
    {
        // 20 of the widest letter: cut short everywhere it is shown.
        {"plname", "ШШШШШШШШШШШШШШШШШШШШ"},
        {"pl", "ШШШШШШШШШШШШШШШШШШШШ"},
        {"en", "ШШШШШШШШШШШШШШШШШШШШ"},
        {"enname", "ШШШШШШШШШШШШШШШШШШШШ"},
    },
};

const char* fighterName(const Values& values) {
    for (const auto& [control, value] : values) {
        if (std::string_view(control) == "plname") return value;
    }
    return nullptr;
}

TEST_F(TextFit, LongValuesOnEveryScreenAreWholeOrCutShortAndNeverRunIntoTheirNeighbours) {
    tourScreens(run(), [&](const char* stop) {
        for (const Values& values : kLongValues) {
            SCOPED_TRACE(std::string(stop) + ", round " + std::to_string(&values - kLongValues + 1));
            Form& form = *run().game().visibleForm();
            std::vector<std::pair<std::string, std::string>> kept;
            for (const auto& [control, value] : values) {
                if (form.find(control) == nullptr) continue;
                kept.emplace_back(control, form.text(control));
                form.setText(control, value);
            }
            // A location's stat panel is captioned with the fighter's name.
            for (std::string_view location : {screens::kCentre, screens::kBar, screens::kClub, screens::kArena}) {
                if (form.name() != location || fighterName(values) == nullptr) continue;
                kept.emplace_back("Frame1", form.text("Frame1"));
                form.setText("Frame1", fighterName(values));
            }
            run().window().refresh();

            std::vector<std::string> misfits;
            std::vector<std::string> wrongFaces;
            (void)checkScreen(run(), misfits, wrongFaces);
            EXPECT_TRUE(misfits.empty()) << "does not fit:" << joined(misfits);
            std::vector<std::string> faults;
            for (const Control& c : form.controls()) {
                QWidget* w = run().view().widget(c.name);
                if (!c.visible || c.text.empty()) continue;
                if (auto* label = qobject_cast<QLabel*>(w)) checkWholeOrCut(label, label->text(), c.text, faults);
                if (auto* frame = qobject_cast<QGroupBox*>(w)) {
                    checkWholeOrCut(frame, frame->title().replace(QStringLiteral("&&"), QStringLiteral("&")), c.text,
                                    faults);
                }
            }
            EXPECT_TRUE(faults.empty()) << joined(faults);

            for (const auto& [control, text] : kept) form.setText(control, text);
            run().window().refresh();
        }
    });
}

// The check itself must see a misfit and a fallback face where there is one.
TEST_F(TextFit, TheChecksSeeTooLongTextsAndForeignGlyphs) {
    QLabel narrow(QStringLiteral("Количество убийств:"), &run().view());
    narrow.setObjectName(QStringLiteral("probe"));
    narrow.setWordWrap(true);
    narrow.setGeometry(0, 0, 60, 17);
    std::vector<std::string> misfits;
    checkLabel(&narrow, misfits);
    ASSERT_EQ(misfits.size(), 1u);
    EXPECT_NE(misfits[0].find("one line needs"), std::string::npos) << misfits[0];

    // Fits its own box, but runs on under the label that starts inside it.
    QLabel value(QStringLiteral("-123"), &run().view());
    value.setObjectName(QStringLiteral("value"));
    value.setGeometry(100, 100, 40, 17);
    QLabel slash(QStringLiteral("/"), &run().view());
    slash.setGeometry(115, 100, 9, 17);
    value.show();
    slash.show();
    misfits.clear();
    checkLabel(&value, misfits);
    ASSERT_EQ(misfits.size(), 1u);
    EXPECT_NE(misfits[0].find("one line needs"), std::string::npos) << misfits[0];

    // A caption wraps only where the button is tall enough for a second line.
    QPushButton flat(QStringLiteral("Восстановить выносливость"), &run().view());
    flat.setGeometry(0, 0, 97, 25);
    misfits.clear();
    checkButton(&flat, misfits);
    ASSERT_EQ(misfits.size(), 1u);
    EXPECT_NE(misfits[0].find("height with frame"), std::string::npos) << misfits[0];
    flat.setGeometry(0, 0, 97, 41);
    misfits.clear();
    checkButton(&flat, misfits);
    EXPECT_TRUE(misfits.empty());

    // Comic Relief has no Chinese; those glyphs must come from some other face.
    const QFont comic = run().any("Label1")->font();
    EXPECT_TRUE(wrongFace(QStringLiteral("Varnok"), comic).empty());
    EXPECT_FALSE(wrongFace(QStringLiteral("Varnok 汉字"), comic).empty());
}

}  // namespace
}  // namespace varnok::widget_tests
