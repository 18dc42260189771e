#include "qt/narration_view.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <deque>
#include <utility>

namespace varnok {
namespace {

// The room a QPlainTextEdit leaves between its frame and its text on every side: its
// document's margin.
constexpr qreal kMargin = 4;

// Laid-out texts, shared by every box of a window showing the same text in the same
// face at the same width: a fight tells the same few lines again and again, and a
// screen opened anew finds its texts laid out. Kept small, the oldest going first, and
// by the window, so that they go with it, while the application and its fonts are
// still there.
struct LaidOut {
    QString text;
    QFont font;
    int width;
    std::shared_ptr<const QTextLayout> layout;
};
constexpr std::size_t kLaidOutKept = 32;

class LaidOutTexts final : public QObject {
public:
    using QObject::QObject;
    std::deque<LaidOut> kept;
};

std::shared_ptr<const QTextLayout> laidOut(QWidget* view, const QString& text, const QFont& font, int width) {
    QWidget* window = view->window();
    LaidOutTexts* texts = nullptr;
    for (QObject* child : window->children()) {
        if ((texts = dynamic_cast<LaidOutTexts*>(child)) != nullptr) break;
    }
    if (texts == nullptr) texts = new LaidOutTexts(window);
    std::deque<LaidOut>& kept = texts->kept;
    for (const LaidOut& made : kept) {
        if (made.width == width && made.text == text && made.font == font) return made.layout;
    }
    // Line ends as a layout breaks at them, the text's length unchanged, so that a
    // position in it is one in the text.
    QString lines = text;
    lines.replace(QLatin1Char('\n'), QChar::LineSeparator);
    auto layout = std::make_shared<QTextLayout>(lines, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    qreal top = 0;
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(std::max(0, width));
        line.setPosition(QPointF(0, top));
        top += line.height();
        if (line.leading() < 0) top += std::ceil(line.leading());
    }
    layout->endLayout();
    kept.push_front({text, font, width, layout});
    if (kept.size() > kLaidOutKept) kept.pop_back();
    return layout;
}

qreal heightOf(const QTextLayout& layout) {
    if (layout.lineCount() == 0) return 0;
    const QTextLine last = layout.lineAt(layout.lineCount() - 1);
    return last.y() + last.height();
}

// What a screen reader is given: the role, states and text interface of a read-only
// multi-line text box, as it is given for a QPlainTextEdit.
class NarrationAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit NarrationAccessible(NarrationView* view) : QAccessibleWidget(view, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        s.selectableText = true;
        return s;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return view()->toPlainText();
        return QAccessibleWidget::text(t);
    }

    // The text: no selection, the caret where the keys have moved it.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return view()->caret(); }
    void setCursorPosition(int position) override { view()->setCaret(position); }
    QString text(int start, int end) const override {
        const QString& all = view()->toPlainText();
        if (start < 0 || end < start || end > all.size()) return {};
        return all.mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(view()->toPlainText().size()); }
    // A line is one as the box shows it, wrapped at its width, without the space or the
    // line end it breaks at; other units as any text reads them.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override {
        if (boundary != QAccessible::LineBoundary || !view()->lineAt(offset, start, end))
            return QAccessibleTextInterface::textAtOffset(offset, boundary, start, end);
        return text(*start, *end);
    }
    QRect characterRect(int offset) const override {
        const QRect local = view()->characterRect(offset);
        return local.isValid() ? QRect(view()->mapToGlobal(local.topLeft()), local.size()) : QRect();
    }
    int offsetAtPoint(const QPoint& point) const override { return view()->positionAt(view()->mapFromGlobal(point)); }
    void scrollToSubstring(int start, int) override { view()->scrollToShow(start); }
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return {};
    }

private:
    NarrationView* view() const { return static_cast<NarrationView*>(widget()); }
};

QAccessibleInterface* narrationAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String(NarrationView::staticMetaObject.className()))
        return new NarrationAccessible(static_cast<NarrationView*>(object));
    return nullptr;
}

}  // namespace

NarrationView::NarrationView(QWidget* parent) : QFrame(parent) {
    // Installed once, before any box can be asked for: the first interface Qt makes for
    // a widget is the one it keeps.
    static const bool installed = (QAccessible::installFactory(&narrationAccessible), true);
    (void)installed;
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    relayout();
}

NarrationView::~NarrationView() = default;

void NarrationView::setPlainText(const QString& text) {
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (lines == text_) return;
    const QString before = std::exchange(text_, lines);
    caret_ = 0;
    if (bar_ != nullptr) bar_->setValue(0);
    relayout();
    if (QAccessible::isActive()) {
        QAccessibleTextUpdateEvent changed(this, 0, before, text_);
        QAccessible::updateAccessibility(&changed);
    }
}

QRect NarrationView::textArea() const {
    QRect area = contentsRect();
    if (bar_ != nullptr && !bar_->isHidden()) area.setRight(bar_->geometry().left() - 1);
    return area;
}

QPointF NarrationView::textOrigin() const {
    return QPointF(textArea().topLeft()) + QPointF(kMargin, kMargin - scrolled());
}

int NarrationView::scrolled() const { return bar_ != nullptr && !bar_->isHidden() ? bar_->value() : 0; }

void NarrationView::relayout() {
    const QRect area = contentsRect();
    const auto textWidth = [](int room) { return room - static_cast<int>(2 * kMargin); };
    layout_ = laidOut(this, text_, font(), textWidth(area.width()));
    auto needed = static_cast<int>(std::ceil(heightOf(*layout_) + 2 * kMargin));
    if (needed > area.height()) {
        // Too long for the box: a scroll bar beside the text, which wraps narrower.
        if (bar_ == nullptr) {
            bar_ = new QScrollBar(Qt::Vertical, this);
            connect(bar_, &QScrollBar::valueChanged, this, [this] { update(); });
        }
        const int barWidth = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, bar_);
        bar_->setGeometry(area.right() - barWidth + 1, area.top(), barWidth, area.height());
        layout_ = laidOut(this, text_, font(), textWidth(area.width() - barWidth));
        needed = static_cast<int>(std::ceil(heightOf(*layout_) + 2 * kMargin));
        bar_->setRange(0, std::max(0, needed - area.height()));
        bar_->setPageStep(area.height());
        bar_->setSingleStep(QFontMetrics(font()).lineSpacing());
        bar_->show();
    } else if (bar_ != nullptr) {
        bar_->hide();
        bar_->setRange(0, 0);
    }
    update();
}

void NarrationView::setCaret(int position) {
    const int clamped = std::clamp(position, 0, static_cast<int>(text_.size()));
    if (clamped == caret_) return;
    caret_ = clamped;
    scrollToShow(caret_);
    update();
    if (QAccessible::isActive()) {
        QAccessibleTextCursorEvent moved(this, caret_);
        QAccessible::updateAccessibility(&moved);
    }
}

QRect NarrationView::characterRect(int position) const {
    if (position < 0 || position >= text_.size()) return {};
    const QTextLine line = layout_->lineForTextPosition(position);
    if (!line.isValid()) return {};
    const qreal left = line.cursorToX(position);
    const qreal right = line.cursorToX(position + 1);
    const QPointF origin = textOrigin();
    return QRectF(origin.x() + std::min(left, right), origin.y() + line.y(), std::abs(right - left), line.height())
        .toAlignedRect();
}

bool NarrationView::lineAt(int position, int* start, int* end) const {
    const auto length = static_cast<int>(text_.size());
    if (position < 0 || position > length || layout_->lineCount() == 0) return false;
    const QTextLine line = layout_->lineForTextPosition(std::min(position, std::max(0, length - 1)));
    if (!line.isValid()) return false;
    *start = line.textStart();
    *end = std::min(line.textStart() + line.textLength(), length);
    // A line that breaks at a space or a line end ends before it, as a text cursor's does.
    if (line.lineNumber() < layout_->lineCount() - 1 && *end > *start && text_.at(*end - 1).isSpace()) --*end;
    return true;
}

int NarrationView::positionAt(QPoint point) const {
    const QPointF at = QPointF(point) - textOrigin();
    for (int i = 0; i < layout_->lineCount(); ++i) {
        const QTextLine line = layout_->lineAt(i);
        if (at.y() >= line.y() && at.y() < line.y() + line.height()) return line.xToCursor(at.x());
    }
    return -1;
}

void NarrationView::scrollToShow(int position) {
    if (bar_ == nullptr || bar_->isHidden()) return;
    const QTextLine line = layout_->lineForTextPosition(std::min(position, static_cast<int>(text_.size())));
    if (!line.isValid()) return;
    const int room = textArea().height() - static_cast<int>(2 * kMargin);
    const auto top = static_cast<int>(line.y());
    const auto bottom = static_cast<int>(std::ceil(line.y() + line.height()));
    if (top < bar_->value()) bar_->setValue(top);
    if (bottom > bar_->value() + room) bar_->setValue(bottom - room);
}

QSize NarrationView::sizeHint() const { return {256, 192}; }

void NarrationView::paintEvent(QPaintEvent* event) {
    // The frame first and the text over it, as a text box's viewport lies over its
    // frame: at 200 % the frame's inner line falls inside the text's area.
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect area = textArea();
    painter.fillRect(area, palette().brush(QPalette::Base));
    painter.setClipRect(area);
    painter.setPen(palette().color(QPalette::Text));
    layout_->draw(&painter, textOrigin());
    // A caret where the focus is, as a read-only text box shows one; it does not
    // blink, so a box with the focus does not wake the game.
    if (hasFocus()) {
        layout_->drawCursor(&painter, textOrigin(), caret_,
                            style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this));
    }
}

void NarrationView::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    relayout();
}

void NarrationView::changeEvent(QEvent* event) {
    QFrame::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) relayout();
}

void NarrationView::wheelEvent(QWheelEvent* event) {
    if (bar_ != nullptr && !bar_->isHidden()) {
        QCoreApplication::sendEvent(bar_, event);
        return;
    }
    QFrame::wheelEvent(event);
}

// The keys move the caret through the text, a character, a word or a line at a time,
// and the box scrolls to keep it in sight; the rest go to the window.
void NarrationView::keyPressEvent(QKeyEvent* event) {
    const QTextLine line = layout_->lineForTextPosition(caret_);
    const bool word = event->modifiers() & Qt::ControlModifier;
    const auto mode = word ? QTextLayout::SkipWords : QTextLayout::SkipCharacters;
    const auto lineAbove = [&](int step) {
        const int at = line.isValid() ? line.lineNumber() + step : 0;
        if (at < 0 || at >= layout_->lineCount()) return caret_;
        return layout_->lineAt(at).xToCursor(line.cursorToX(caret_));
    };
    switch (event->key()) {
    case Qt::Key_Left: setCaret(layout_->previousCursorPosition(caret_, mode)); break;
    case Qt::Key_Right: setCaret(layout_->nextCursorPosition(caret_, mode)); break;
    case Qt::Key_Up: setCaret(lineAbove(-1)); break;
    case Qt::Key_Down: setCaret(lineAbove(1)); break;
    case Qt::Key_Home: setCaret(word || !line.isValid() ? 0 : line.textStart()); break;
    case Qt::Key_End:
        setCaret(word || !line.isValid() ? static_cast<int>(text_.size()) : line.textStart() + line.textLength());
        break;
    case Qt::Key_PageUp:
        if (bar_ != nullptr) bar_->triggerAction(QAbstractSlider::SliderPageStepSub);
        break;
    case Qt::Key_PageDown:
        if (bar_ != nullptr) bar_->triggerAction(QAbstractSlider::SliderPageStepAdd);
        break;
    default: QFrame::keyPressEvent(event); return;
    }
    event->accept();
}

}  // namespace varnok
