/*
 * Answers the game's prompts from a queue the test plans, in order: each message, input or modal
 * form is checked against the next planned entry for its kind, its title and, when one was
 * planned, its text, and is then answered as planned. Every prompt is also logged, so timesAsked
 * can count them by title. The constructor installs the object as the prompts, and the destructor
 * clears them and fails the test if planned entries were never shown.
 */
#include "support/scripted_prompts.h"

#include <QDialog>
#include <QFileDialog>

#include <gtest/gtest.h>

#include <algorithm>

ScriptedPrompts::ScriptedPrompts() { setPrompts(this); }

ScriptedPrompts::~ScriptedPrompts()
{
    setPrompts(nullptr);
    EXPECT_TRUE(plan_.empty()) << plan_.size() << " planned prompt(s) never shown, first: "
                               << (plan_.empty() ? "" : plan_.front().title);
}

ScriptedPrompts& ScriptedPrompts::expectMessage(const std::string& title, int answer, const std::string& text)
{
    plan_.push_back({"message", title, text, answer, std::nullopt, {}});
    return *this;
}

ScriptedPrompts& ScriptedPrompts::expectInput(const std::string& title, std::optional<std::string> answer)
{
    plan_.push_back({"input", title, {}, 0, std::move(answer), {}});
    return *this;
}

ScriptedPrompts& ScriptedPrompts::expectModal(const std::string& objectName, std::function<int(QDialog&)> act)
{
    plan_.push_back({"modal", objectName, {}, 0, std::nullopt, std::move(act)});
    return *this;
}

ScriptedPrompts::Planned ScriptedPrompts::next(const std::string& kind, const std::string& title,
                                               const std::string& text)
{
    if (plan_.empty()) {
        ADD_FAILURE() << "unexpected " << kind << " \"" << title << "\": " << text;
        // An unplanned prompt fails the test but still returns: a message gets Ok, an input gets
        // none, and a form gets 0.
        return {kind, title, {}, kind == "message" ? Mb::Ok : 0, std::nullopt, {}};
    }
    Planned planned = plan_.front();
    plan_.pop_front();
    EXPECT_EQ(planned.kind, kind) << "for \"" << title << "\"";
    EXPECT_EQ(planned.title, title);
    // An empty planned text means the text goes unchecked.
    if (!planned.text.empty()) {
        EXPECT_EQ(planned.text, text) << "in \"" << title << "\"";
    }
    return planned;
}

int ScriptedPrompts::messageBox(const std::string& text, int style, const std::string& title)
{
    asked_.push_back({"message", title, text, style});
    return next("message", title, text).answer;
}

std::optional<std::string> ScriptedPrompts::inputBox(const std::string& prompt, const std::string& title,
                                                     const std::string&)
{
    asked_.push_back({"input", title, prompt, 0});
    return next("input", title, prompt).input;
}

int ScriptedPrompts::showModal(QDialog& form)
{
    const std::string name = form.objectName().toStdString();
    asked_.push_back({"modal", name, {}, 0});
    Planned planned = next("modal", name, {});
    // A form planned without an action is rejected without being touched.
    return planned.act ? planned.act(form) : QDialog::Rejected;
}

int ScriptedPrompts::timesAsked(const std::string& title) const
{
    // This counts every prompt asked with that title, including those outside the plan; a form's
    // title here is its object name.
    return static_cast<int>(
        std::count_if(asked_.begin(), asked_.end(), [&title](const Asked& a) { return a.title == title; }));
}

int chooseTheFile(QDialog& d, const std::filesystem::path& file)
{
    auto* const dialog = qobject_cast<QFileDialog*>(&d);
    if (!dialog) {
        ADD_FAILURE() << "the form " << d.objectName().toStdString() << " came in place of the save dialog";
        return QDialog::Rejected;
    }
    // Selecting the file and returning Accepted is how the test picks where the file goes.
    dialog->selectFile(QString::fromStdString(file.string()));
    return QDialog::Accepted;
}
