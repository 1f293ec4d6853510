// Scripted practice runs: a practice file, keystrokes with times, and what the view must
// show, written once as data (core/tests/runs/*.run) and replayed against every edition.
// The format is described in core/tests/runs/README.md.
#ifndef TARNWICK_CORE_TESTING_SCRIPT_H
#define TARNWICK_CORE_TESTING_SCRIPT_H

#include <map>
#include <string>
#include <vector>

namespace script {

struct Line
{
    int number = 0;                  // line in the script file, from 1
    std::string verb;                // at, start, cancel, type, key, tick, catchup, expect
    std::vector<std::string> args;   // words, quoted strings unquoted and unescaped (UTF-8)
};

struct Script
{
    std::string name;
    std::map<std::string, std::string> files;   // practice files: name -> bytes
    std::vector<Line> steps;
};

// Reads a script; throws std::runtime_error("name:line: why") on a malformed line.
Script parse(const std::string &name, const std::string &text);
Script load(const std::string &path);

// The *.run files of a folder, sorted by name.
std::vector<std::string> listRuns(const std::string &folder);

// A test's name for the run in `path`: its file name without ".run", every character
// other than a letter or digit turned into '_'.
std::string runName(const std::string &path);

} // namespace script

#endif
