/*
 * Shows a batch run's events on a console. Show prints a line when a job starts or the run ends,
 * redraws two progress bars from the progress figures, and asks the overwrite question. On a
 * terminal the bars stay on one line that is redrawn with carriage returns and wiped before any
 * other text. Elsewhere a plain line is printed each time a percentage passes a multiple of ten.
 * The percentages, the pace text and the drawn width are kept from one event to the next.
 */
#include "app/TerminalProgress.h"

#include <algorithm>
#include <istream>
#include <span>
#include <ostream>
#include <variant>

#include "app/RunPaceText.h"
#include "platform/AsciiText.h"
#include "platform/Overloaded.h"

namespace app {
namespace {

constexpr int kBarWidth = 20;
constexpr int kPlainStep = 10;
constexpr std::string_view kOkAnswers[] = {"o", "ok", "y", "yes"};
constexpr std::string_view kCancelAnswers[] = {"c", "cancel", "n", "no"};

std::string Bar(const char* name, int percent) {
    // 45% fills 45*20/100 = 9 of the 20 cells; 100% fills all 20.
    const int filled = percent * kBarWidth / 100;
    std::string percentText = std::to_string(percent);
    // Pads to three characters so the bar does not shift: "45" becomes " 45" and "100" stays as it
    // is.
    percentText.insert(0, 3 - percentText.size(), ' ');
    return std::string(name) + " [" + std::string(filled, '#') + std::string(kBarWidth - filled, '-') + "] " +
           percentText + "%";
}

std::string BarsLine(int jobPercent, int runPercent) {
    return Bar("Job", jobPercent) + "   " + Bar("Run", runPercent);
}

bool IsOneOf(std::string_view answer, std::span<const std::string_view> choices) {
    for (const std::string_view choice : choices) {
        if (answer == choice) return true;
    }
    return false;
}

}  // namespace

TerminalProgress::TerminalProgress(Console& console, const model::JobList& jobs)
    : console_(console), jobs_(jobs) {}

void TerminalProgress::Show(const engine::RunEvent& event) {
    // Run start, job progress, skipped jobs and job ends draw nothing here.
    std::visit(platform::Overloaded{
                   [](const engine::RunStarted&) {},
                   [this](const engine::JobStarted& started) { ShowJobStarted(started.index); },
                   [this](const engine::RunProgress& progress) { ShowProgress(progress); },
                   [](const engine::JobProgress&) {},
                   [](const engine::JobSkipped&) {},
                   [this](const engine::OverwriteQuestion& asked) {
                       // The answer is read from the console before Show returns, so the thread
                       // that sent the event waits for it.
                       asked.Answer(AskOkCancel(asked.question, asked.caption));
                   },
                   [](const engine::JobEnded&) {},
                   [this](const engine::RunEnded& ended) { PrintLine(ended.message); },
               },
               event);
}

void TerminalProgress::ShowJobStarted(int index) {
    const model::Job& job = jobs_.At(index);
    std::string line = "[";
    // The index counts from 0, so the first of three jobs reads "[1/3] ".
    line.append(std::to_string(index + 1)).append("/").append(std::to_string(jobs_.Count())).append("] ");
    line.append(job.sourcePath).append(" -> ").append(job.outputPath);
    PrintLine(line);
}

bool TerminalProgress::AskOkCancel(const std::string& question, const std::string& caption) {
    // Wipes the bars first so the question starts at the beginning of a clean line.
    ClearBars();
    if (!console_.inIsTerminal) {
        console_.out << caption << ": " << question << " No terminal to answer: skipped." << std::endl;
        return false;
    }
    for (;;) {
        console_.out << caption << ": " << question << " [o]k/[c]ancel: " << std::flush;
        std::string answer;
        // End of input cancels, so a closed input never keeps the loop asking.
        if (!std::getline(console_.in, answer)) return false;
        // " Yes " trims and lowers to "yes", which counts as OK; any answer not in either list
        // asks again.
        answer = platform::AsciiLower(platform::TrimBlanks(answer));
        if (IsOneOf(answer, kOkAnswers)) return true;
        if (IsOneOf(answer, kCancelAnswers)) return false;
    }
}

void TerminalProgress::ShowProgress(const engine::RunProgress& progress) {
    // A figure the event leaves out keeps the last one shown.
    jobPercent_ = progress.jobPercent.value_or(jobPercent_);
    runPercent_ = progress.runPercent.value_or(runPercent_);
    // The run's last figures need no time left.
    pace_ = runPercent_ < 100 ? RunPaceText(progress.speed, progress.secondsLeft) : std::string();
    DrawBars();
}

void TerminalProgress::ClearBars() {
    if (!barsShown_) return;
    // Blanks out the widest line drawn so far and returns to its start, so the next text begins at
    // the first column.
    console_.out << '\r' << std::string(drawnWidth_, ' ') << '\r';
    barsShown_ = false;
}

void TerminalProgress::DrawBars() {
    if (console_.outIsTerminal) {
        std::string line = BarsLine(jobPercent_, runPercent_);
        if (!pace_.empty()) line += "   " + pace_;
        // A shorter line than the last one blanks what it leaves behind.
        const std::size_t width = line.size();
        if (width < drawnWidth_) line.append(drawnWidth_ - width, ' ');
        console_.out << '\r' << line << std::flush;
        // The width never shrinks: a 70-character line followed by a 65-character one gets five
        // blanks, and later clears cover the widest line.
        drawnWidth_ = std::max(drawnWidth_, width);
        barsShown_ = true;
        return;
    }
    // Off a terminal a line is printed only when a tens digit changes: 37% and 12% are steps 3 and
    // 1. The starting steps of -1 make the first figures print.
    const int jobStep = jobPercent_ / kPlainStep;
    const int runStep = runPercent_ / kPlainStep;
    if (jobStep == printedJobStep_ && runStep == printedRunStep_) return;
    printedJobStep_ = jobStep;
    printedRunStep_ = runStep;
    console_.out << "Job " << jobPercent_ << "%, run " << runPercent_ << "%";
    if (!pace_.empty()) console_.out << ", " << pace_;
    console_.out << std::endl;
}

void TerminalProgress::PrintLine(const std::string& text) {
    ClearBars();
    // The bars were wiped first, so the next DrawBars starts a new bar line under this text.
    console_.out << text << std::endl;
}

}  // namespace app
