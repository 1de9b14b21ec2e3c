#pragma once

#include <span>
#include <string>
#include <vector>

namespace vantrel {

class Arguments;
class Driver;

/// One command of a script. It fails by throwing.
struct Command {
    std::string_view Name;
    /// Its arguments, by which a line is checked: one in brackets may be left out, and TEXT takes the rest of the line.
    std::string_view Usage;
    std::string_view Help;
    void (*Run)(Driver& driver, const Arguments& arguments);
};

std::span<const Command> Commands();

/// The words after a command's name.
class Arguments {
public:
    /// Throws when there are too few or too many.
    Arguments(const Command& command, std::vector<std::string> words);

    const std::string& operator[](size_t index) const { return _words.at(index); }
    size_t Count() const { return _words.size(); }
    float Number(size_t index) const;
    double Seconds(size_t index, double fallback = 0) const;
    /// The words from there on, a blank between each two; "\n" is a line break.
    std::string Text(size_t index) const;

private:
    std::vector<std::string> _words;
};

} // namespace vantrel
