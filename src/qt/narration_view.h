#pragma once

#include <QFrame>
#include <QString>
#include <memory>

class QScrollBar;
class QTextLayout;

namespace varnok {

// A read-only box of text that wraps at its width, drawn as a read-only QPlainTextEdit
// draws it (the same frame, margin, wrapping, colours and caret), for the fight's
// narration. It is a fraction of the cost: no document, no text control, no scroll
// bars until the text outgrows the box, and its laid-out text comes from a cache kept
// outside the widgets, so a screen opened again lays out nothing. It tells assistive
// tools of a change only while one is listening. Screen readers read it as an
// uneditable multi-line text, line by line and word by word.
class NarrationView final : public QFrame {
    Q_OBJECT

public:
    explicit NarrationView(QWidget* parent);
    ~NarrationView() override;
    NarrationView(const NarrationView&) = delete;
    NarrationView& operator=(const NarrationView&) = delete;

    void setPlainText(const QString& text);
    const QString& toPlainText() const { return text_; }

    // Made once the text needs more room than the box has; null until then.
    QScrollBar* verticalScrollBar() const { return bar_; }

    // For assistive tools: where the caret is, and the text's place on the screen.
    int caret() const { return caret_; }
    void setCaret(int position);
    QRect characterRect(int position) const;  // in the widget's coordinates
    int positionAt(QPoint point) const;       // -1 outside the text
    // The shown line holding `position`, from its start to its end without the space
    // or line end it breaks at; false outside the text.
    bool lineAt(int position, int* start, int* end) const;
    void scrollToShow(int position);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QRect textArea() const;  // inside the frame, left of the scroll bar if there is one
    QPointF textOrigin() const;
    void relayout();
    int scrolled() const;

    QString text_;
    std::shared_ptr<const QTextLayout> layout_;
    QScrollBar* bar_ = nullptr;
    int caret_ = 0;
};

}  // namespace varnok
