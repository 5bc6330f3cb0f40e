#!/usr/bin/env python3
"""Checks that every function that receives a class by value, as the host's compiler passes one, destroys the caller's
copy: each ZoByValue parameter of a definition is taken into a ZoReceivedCopy in the body. The compiler cannot see a
forgotten one, and the price is high: a weak window pointer left alive stays registered with its window, which then
writes into the caller's dead stack when it dies.

Usage: check_by_value.py [--self-test]"""

import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FOLDERS = ["core", "ui", "plugin", "standin", "tests"]
# Where the three helper types are defined; their own members hand the copy on by design.
DEFINITIONS = {os.path.join("core", "ZoBoundary.h")}

# The head of a function: a name, its parameter list (which may hold one level of parentheses, as in a default
# argument), what may stand between it and the body, and the body's opening brace.
FUNCTION_HEAD = re.compile(
    r"(?P<name>[A-Za-z_~][\w:~]*)\s*\((?P<parameters>[^;{}()]*(?:\([^;{}()]*\)[^;{}()]*)*)\)"
    r"(?P<tail>(?:\s*(?:const|noexcept|override|final|->\s*[\w:<>*&]+))*)\s*(?::[^;{]*)?\{"
)
BY_VALUE = re.compile(r"ZoByValue\s*<[^<>]*(?:<[^<>]*>[^<>]*)*>\s*(?P<name>\w+)?\s*(?=[,)=]|$)")
KEYWORDS = {"if", "for", "while", "switch", "catch", "return", "sizeof", "decltype", "requires"}


def strip_comments(text):
    """The text with comments and string literals blanked, keeping every line where it was."""
    pattern = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', re.S)
    return pattern.sub(lambda match: re.sub(r"[^\n]", " ", match.group(0)), text)


def body_end(text, opening):
    """The index just past the brace that closes the one at `opening`."""
    depth = 0
    for index in range(opening, len(text)):
        if text[index] == "{":
            depth += 1
        elif text[index] == "}":
            depth -= 1
            if depth == 0:
                return index + 1
    return len(text)


def faults_in(path, text):
    code = strip_comments(text)
    faults = []
    for head in FUNCTION_HEAD.finditer(code):
        if head.group("name").split("::")[-1] in KEYWORDS or "ZoByValue" not in head.group("parameters"):
            continue
        line = code.count("\n", 0, head.start("name")) + 1
        opening = head.end() - 1
        body = code[opening:body_end(code, opening)]
        for parameter in BY_VALUE.finditer(head.group("parameters")):
            name = parameter.group("name")
            function = head.group("name")
            if not name:
                faults.append(f"{path}:{line}: {function} leaves a copy unnamed, so it cannot destroy it; name it and "
                              "take it into a ZoReceivedCopy")
            elif not re.search(r"ZoReceivedCopy\b[^;]*[({]\s*" + re.escape(name) + r"\s*[)}]", body):
                faults.append(f"{path}:{line}: {function} never takes `{name}` into a ZoReceivedCopy, so the caller's "
                              "copy is never destroyed")
    return faults


def tracked_sources():
    listed = subprocess.run(["git", "-C", ROOT, "ls-files", "--", *FOLDERS], check=True, capture_output=True,
                            text=True).stdout.split()
    return [path for path in listed if path.endswith((".h", ".cpp")) and path not in DEFINITIONS]


def run_real():
    faults = []
    checked = 0
    for path in tracked_sources():
        with open(os.path.join(ROOT, path), encoding="utf-8") as source:
            text = source.read()
        if "ZoByValue" in text:
            checked += 1
            faults += faults_in(path, text)
    if faults:
        print("\n".join(faults))
        print(f"check-by-value: {len(faults)} copies passed by value are left alive")
        return 1
    print(f"check-by-value: every copy passed by value is destroyed by its callee ({checked} files)")
    return 0


# Definitions that the check must pass, and ones with a planted fault each that it must catch.
PLANTED = {
    "received": ("""
void Sample::OnSetFocus(ZoByValue<ZoWndPtr> previous)
{
    const ZoReceivedCopy received(previous);
    if (received->IsWindow()) { Use(*received); }
}
void OnKillFocus(ZoByValue<ZoWndPtr> next) override { const ZoReceivedCopy taken(next); }
bool Place(const ZoRect& rect, ZoByValue<ZoWndPtr> first, ZoByValue<ZoWndPtr> second = {}) const
{
    const ZoReceivedCopy one{first};
    const ZoReceivedCopy two(second);
    return true;
}
virtual void OnCaptureChanged(ZoByValue<ZoWndPtr> newCapture) = 0;
void SetParent(ZoByValue<ZoWndPtr> parent) override;
""", 0),
    "forgotten": ("""
void Sample::OnKillFocus(ZoByValue<ZoWndPtr> next)
{
    // ZoReceivedCopy received(next);
    Default();
}
""", 1),
    "unnamed": ("void OnSetFocus(ZoByValue<ZoWndPtr>) override { Default(); }\n", 1),
    "one of two": ("""
void Sample::OnChangeCbChain(ZoByValue<ZoWndPtr> removed, ZoByValue<ZoWndPtr> next)
{
    const ZoReceivedCopy received(removed);
    Forward(next);
}
""", 1),
}


def run_self_test():
    missed = []
    for name, (text, expected) in PLANTED.items():
        faults = faults_in(name, text)
        print("\n".join(faults))
        if len(faults) != expected:
            missed.append(f"{name}: {len(faults)} faults where {expected} are planted")
    if missed:
        print("\n".join(["check-by-value self-test failed:"] + missed))
        return 1
    print(f"check-by-value self-test: the {len(PLANTED) - 1} planted faults were caught, and the definitions that "
          "receive their copies passed")
    return 0


if __name__ == "__main__":
    if sys.argv[1:] == ["--self-test"]:
        sys.exit(run_self_test())
    if sys.argv[1:]:
        sys.exit(__doc__.strip().splitlines()[-1])
    sys.exit(run_real())
