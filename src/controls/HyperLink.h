// A text that looks and acts like a web link: coloured and underlined, the
// address as its tooltip, and a click that opens the address on the
// desktop. Its opening routine, GotoURL, is used on its own for the
// program's website and contact links. User-interface thread only.
#pragma once

#include <QColor>
#include <QLabel>

#include <functional>

namespace controls {

// Where a link's rectangle `rect` shrinks to around a text of `textSize`
// laid out with `alignment`: centred text shrinks equally from both sides,
// right-aligned text keeps the right edge, other text the left edge;
// vertically centred text shrinks equally from top and bottom, other text
// keeps the top.
QRect FitToText(QRect rect, QSize textSize, Qt::Alignment alignment);

class HyperLink : public QLabel {
    Q_OBJECT

public:
    static constexpr QColor kLinkColour{0, 0, 238};
    static constexpr QColor kVisitedColour{85, 26, 139};

    // Opens `address` (a web address, a "mailto:" link, a file) with the
    // desktop's own program: through the toolkit's desktop services, else
    // by starting xdg-open. Returns a result code above 32 when it was
    // opened, else the code of the failure (LinkFailureTexts.h). Blocks for
    // at most a few seconds while xdg-open decides.
    static int GotoURL(const QString& address);

    // An empty address is taken from the text; an empty text shows the address.
    explicit HyperLink(const QString& text, const QString& address = {}, QWidget* parent = nullptr);

    QString URL() const { return address_; }
    bool Visited() const { return visited_; }
    void SetVisited(bool visited);

    // Places the link in its parent and shrinks it to its text.
    void Place(const QRect& rect);

    // What a click opens the address with (GotoURL unless replaced) and how a
    // failure is shown (a warning box after the desktop's alert sound unless
    // replaced); tests replace both.
    using Opener = std::function<int(const QString& address)>;
    using FailureBox = std::function<void(QWidget* owner, const QString& message)>;
    void SetOpener(Opener opener) { opener_ = std::move(opener); }
    void SetFailureBox(FailureBox box) { failureBox_ = std::move(box); }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Open();
    void ShowColour();

    QString address_;
    bool visited_ = false;
    Opener opener_;
    FailureBox failureBox_;
};

}  // namespace controls
