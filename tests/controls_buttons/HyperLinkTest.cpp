/*
 * Tests the hyperlink control and its helpers: result codes and desktop opener outcomes mapped to
 * failure texts, fitting a rectangle to its text by alignment, the defaults for text and address,
 * click behaviour, and GotoURL's hand-off to Qt desktop services. The click fixture injects an
 * opener that records each address and returns a result the test can set. It also injects a
 * failure box that records messages, so no browser or dialog ever opens. UrlRecorder stands in as
 * the handler for the web and mail schemes, and the moc include at the end supplies its Q_OBJECT
 * code.
 */
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QTest>
#include <QUrl>

#include "controls/HyperLink.h"
#include "controls/LinkFailureTexts.h"

namespace {

// Stands in for the desktop's handler of an address scheme.
class UrlRecorder : public QObject {
    Q_OBJECT

public:
    // The URLs delivered to Open, in the order they arrived.
    QList<QUrl> urls;

public slots:
    // setUrlHandler names this slot by the string "Open", so the two names must match.
    void Open(const QUrl& url) { urls.push_back(url); }
};

using controls::HyperLink;
using platform::OpenUrlOutcome;

TEST(LinkFailureTexts, EachCodeHasItsTextAndOthersTheUnknownError) {
    struct Case {
        int code;
        const char* text;
    };
    for (const Case& c : {
             // Known codes map to fixed texts, and any other code, negatives included, gives
             // "Unknown Error (n) occurred.". Every message starts with the same "Unable to open
             // hyperlink:" heading.
             Case{0, "The operating system is out\nof memory or resources."},
             Case{2, "The specified file was not found."},
             Case{11, "The  file is invalid\n(non-Win32  or error in  image)."},
             Case{26, "A sharing violation occurred."},
             Case{27, "The filename association is\nincomplete or invalid."},
             Case{30, "The DDE transaction could not\nbe completed because other DDE transactions\nwere being processed."},
             Case{31, "There is no application associated\nwith the given filename extension."},
             Case{32, "The specified dynamic-link library was not found."},
             Case{4, "Unknown Error (4) occurred."},
             Case{-7, "Unknown Error (-7) occurred."},
         })
        EXPECT_EQ(controls::LinkFailureMessage(c.code), std::string("Unable to open hyperlink:\n\n") + c.text) << c.code;
}

TEST(LinkFailureTexts, DesktopOpenerOutcomesMapOntoResultCodes) {
    EXPECT_TRUE(controls::LinkOpened(controls::LinkResultCode(OpenUrlOutcome::Opened)));
    // A missing opener and a missing target both map to code 2, the "file was not found" text.
    EXPECT_EQ(controls::LinkResultCode(OpenUrlOutcome::OpenerMissing), 2);
    EXPECT_EQ(controls::LinkResultCode(OpenUrlOutcome::TargetMissing), 2);
    EXPECT_EQ(controls::LinkResultCode(OpenUrlOutcome::NoHandler), 31);
    EXPECT_EQ(controls::LinkResultCode(OpenUrlOutcome::Failed), 27);
    EXPECT_FALSE(controls::LinkOpened(32));
}

TEST(HyperLinkFit, TheRectangleShrinksToTheTextByItsAlignment) {
    const QRect rect(10, 20, 100, 30);
    const QSize text(40, 12);
    struct Case {
        Qt::Alignment alignment;
        QRect fitted;
    };
    // Centring gives x = 10 + (100 - 40) / 2 = 40 and y = 20 + (30 - 12) / 2 = 29. Right alignment
    // gives x = 10 + 100 - 40 = 70.
    for (const Case& c : {Case{Qt::AlignLeft | Qt::AlignTop, QRect(10, 20, 40, 12)},
                          Case{Qt::AlignCenter, QRect(40, 29, 40, 12)},
                          Case{Qt::AlignRight | Qt::AlignVCenter, QRect(70, 29, 40, 12)},
                          Case{Qt::AlignRight | Qt::AlignBottom, QRect(70, 20, 40, 12)}})
        EXPECT_EQ(controls::FitToText(rect, text, c.alignment), c.fitted) << int(c.alignment);
}

TEST(HyperLink, AnEmptyAddressIsTakenFromTheTextAndAnEmptyTextShowsTheAddress) {
    // With a single argument, the text also serves as the address and the tooltip.
    HyperLink fromText("https://www.example.com/");
    EXPECT_EQ(fromText.URL(), "https://www.example.com/");
    EXPECT_EQ(fromText.toolTip(), "https://www.example.com/");
    HyperLink fromAddress("", "mailto:support@example.com");
    EXPECT_EQ(fromAddress.text(), "mailto:support@example.com");
    HyperLink both("Website", "https://www.example.com/");
    EXPECT_EQ(both.text(), "Website");
    EXPECT_EQ(both.URL(), "https://www.example.com/");
}

class HyperLinkClick : public testing::Test {
protected:
    HyperLinkClick() {
        // The lambda reads `result` when it is called, so a test can set the outcome before it
        // clicks.
        link.SetOpener([this](const QString& address) {
            opened.push_back(address);
            return result;
        });
        link.SetFailureBox([this](QWidget*, const QString& message) { boxes.push_back(message); });
        link.resize(80, 16);
    }

    // The point (10, 8) lies inside the 80 x 16 link.
    void Click() { QTest::mouseClick(&link, Qt::LeftButton, {}, QPoint(10, 8)); }
    QColor TextColour() const { return link.palette().color(QPalette::WindowText); }

    HyperLink link{"Website", "https://www.example.com/"};
    int result = controls::kLinkOpenedCode;
    QStringList opened;
    QStringList boxes;
};

TEST_F(HyperLinkClick, AnOpenedLinkTurnsVisited) {
    EXPECT_EQ(TextColour(), HyperLink::kLinkColour);
    EXPECT_TRUE(link.font().underline());
    Click();
    EXPECT_EQ(opened, QStringList{"https://www.example.com/"});
    EXPECT_TRUE(link.Visited());
    EXPECT_EQ(TextColour(), HyperLink::kVisitedColour);
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(HyperLinkClick, AFailureShowsTheTextForItsCodeAndLeavesTheLinkUnvisited) {
    // The link starts as visited so that the test can show a failure clearing that state.
    link.SetVisited(true);
    result = 26;
    Click();
    EXPECT_FALSE(link.Visited());
    EXPECT_EQ(TextColour(), HyperLink::kLinkColour);
    EXPECT_EQ(boxes, QStringList{"Unable to open hyperlink:\n\nA sharing violation occurred."});
}

TEST_F(HyperLinkClick, OnlyTheLeftButtonOpens) {
    QTest::mouseClick(&link, Qt::RightButton, {}, QPoint(10, 8));
    EXPECT_TRUE(opened.isEmpty());
}

TEST(HyperLinkGotoURL, WebAndMailAddressesGoToTheDesktopsHandler) {
    UrlRecorder recorder;
    for (const char* scheme : {"http", "https", "mailto"}) QDesktopServices::setUrlHandler(scheme, &recorder, "Open");
    EXPECT_TRUE(controls::LinkOpened(HyperLink::GotoURL("https://www.example.com/help")));
    EXPECT_TRUE(controls::LinkOpened(HyperLink::GotoURL("mailto:support@example.com")));
    // An address with no scheme reaches the handler as http, as the recorded list below expects.
    EXPECT_TRUE(controls::LinkOpened(HyperLink::GotoURL("www.example.com")));
    // The handlers are removed before the recorder goes out of scope, so later URL opens cannot
    // reach it.
    for (const char* scheme : {"http", "https", "mailto"}) QDesktopServices::unsetUrlHandler(scheme);
    EXPECT_EQ(recorder.urls, (QList<QUrl>{QUrl("https://www.example.com/help"), QUrl("mailto:support@example.com"),
                                          QUrl("http://www.example.com")}));
}

}  // namespace

#include "HyperLinkTest.moc"
