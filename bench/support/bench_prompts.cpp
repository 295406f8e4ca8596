/*
 * Implements BoxesFailTheBench: the constructor installs it as the prompts handler and the
 * destructor clears it. Each override reports the kind of box, its title and its text on stderr,
 * then exits with failure instead of waiting.
 */
#include "support/bench_prompts.h"

#include <QDialog>

#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void stopAt(const char* kind, const std::string& title, const std::string& text)
{
    // Flushes stdout first, so result lines already printed appear before the error.
    std::fflush(stdout);
    std::fprintf(stderr, "the benchmark stopped at a %s \"%s\": %s\n", kind, title.c_str(), text.c_str());
    std::exit(EXIT_FAILURE);
}

} // namespace

BoxesFailTheBench::BoxesFailTheBench() { setPrompts(this); }

BoxesFailTheBench::~BoxesFailTheBench() { setPrompts(nullptr); }

int BoxesFailTheBench::messageBox(const std::string& text, int, const std::string& title)
{
    stopAt("message box", title, text);
}

std::optional<std::string> BoxesFailTheBench::inputBox(const std::string& prompt, const std::string& title,
                                                       const std::string&)
{
    stopAt("input box", title, prompt);
}

int BoxesFailTheBench::showModal(QDialog& form)
{
    stopAt("window", form.windowTitle().toStdString(), form.objectName().toStdString());
}
