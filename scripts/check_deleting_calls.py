#!/usr/bin/env python3
"""Checks the calls that may delete their object, and keeps the tables of what may destroy a control.

A virtual operation that may delete its own object (a notification, a modal run) is called by the library only through
its wrapper, which answers whether the object survived; scripts/deleting-slots.txt lists each with its wrapper. Over
every translation unit of the product and the stand-in, clang-query finds each call of a listed slot, on its class or
on one derived from it, that stands neither in the wrapper's body nor, as a qualified call of a base's slot, in an
override of that slot. Tests call slots directly, and are not read.

The same pass reads every class: an override of a slot that stands beside non-virtual members of its name (the natural
wrappers of ZoWnd) hides them unless the class brings them back with a using declaration, and an override that
repeats a default argument must repeat the slot's own.

Last, it prints the tables of what may destroy each control, level by level: the functions that answer a fate and
those that take a probe, and the deleting slots with their wrappers. docs/ holds them between marker comments; the
check fails when they differ from the code, and --write rewrites them.

Usage: check_deleting_calls.py [--self-test | --write]
"""

import difflib
import os
import re
import shlex
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass, field

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SLOTS_FILE = os.path.join("scripts", "deleting-slots.txt")
FOLDERS = ["core", "ui", "plugin", "standin"]
CLANG = "clang++-16"
CLANG_QUERY = "clang-query-16"
# The translation units that one clang-query reads: a few, so that the matchers' setup is shared and the pool still
# balances its work.
UNITS_PER_RUN = 2

# The local objects that watch for the deletion of what a function works on.
PROBE_TYPES = ["ZoWndDeleteProbe", "ZoDeleteProbe", "ZoReportItemProbe", "ZoEditCtrlData::Probe"]
FATE = re.compile(r"^(?:ZoFate|ZoSurvived<.*>)$")

# The headers that the build precompiles into every unit, which clang precompiles as well: reading them once saves
# half of the time.
STABLE_HEADERS = ["core/Win32.h", "algorithm", "array", "atomic", "cmath", "functional", "memory", "optional", "ranges",
                  "span", "string", "string_view", "unordered_map", "unordered_set", "utility", "vector"]

# ---------------------------------------------------------------------------------------------------------------------
# The tables: for each document, its levels in order, each a label and the classes whose functions it lists. A row's
# first class is the level itself; the others are named before their functions.

TABLES = {
    os.path.join("docs", "edit-control.md"): [
        ("model", ["ZoEditCtrlData"]),
        ("window", ["ZoEditCtrl"]),
        ("combo box", ["ZoComboBox"]),
    ],
    os.path.join("docs", "report-control.md"): [
        ("data", ["ZoReportCtrlData"]),
        ("layout", ["ZoReportCtrlLayout"]),
        ("drawing", ["ZoReportCtrlDraw", "ZoTooltipReportCtrl"]),
        ("window", ["ZoReportCtrl"]),
        ("find", ["ZoInPlaceFindReportCtrl"]),
        ("edit", ["ZoInPlaceEditReportCtrl"]),
        ("lasso", ["ZoReportCtrlEx"]),
        ("columns", ["ZoColumnReportCtrl", "ZoReportCtrlHeader"]),
    ],
    # The window chain in the order of derivation, its two branches one after the other, then the controls.
    os.path.join("docs", "architecture.md"): [
        (f"`{name}`", [name]) for name in [
            "ZoCoreWnd", "ZoLayoutWnd", "ZoCompositeWnd", "ZoCallbackWnd", "ZoControlWnd", "ZoBasicWnd",
            "ZoMessageWnd", "ZoSystemWnd", "ZoDrawWnd", "ZoControlsWnd", "ZoPopupWnd", "ZoCmdTarget",
            "ZoButtonBase", "ZoButton", "ZoCheckbox", "ZoStatic", "ZoScrollbar", "ZoTooltipWnd", "ZoOkCancelPopupWnd",
            "ZoFixedSizeOkCancelPopupWnd", "CMiddleScrollHelper", "ZoMenu", "ZoMenuWnd", "ZoMenuManager",
        ]
    ],
}
# The document whose table of deleting slots also takes those of classes that no table lists.
OTHER_SLOTS_DOCUMENT = os.path.join("docs", "architecture.md")
TABLE_START = "<!-- made by scripts/check-deleting-calls --write -->"
TABLE_END = "<!-- end -->"

# ---------------------------------------------------------------------------------------------------------------------
# The list of deleting slots.


@dataclass
class Slot:
    number: int
    cls: str
    name: str
    wrapper_cls: str
    wrapper: str
    line: int

    def __str__(self):
        return f"{self.cls}::{self.name}"


SLOT_LINE = re.compile(r"^(\w+)::(\w+)\s+(\w+)::(\w+)$")


def read_slots(path):
    slots, faults = [], []
    with open(path, encoding="utf-8") as listing:
        for number, line in enumerate(listing, 1):
            text = line.strip()
            if not text or text.startswith("#"):
                continue
            match = SLOT_LINE.match(text)
            if not match:
                faults.append(f"{os.path.basename(path)}:{number}: not a `Class::Slot  Class::Wrapper` line: {text}")
            else:
                slots.append(Slot(len(slots), *match.groups(), number))
    return slots, faults


# ---------------------------------------------------------------------------------------------------------------------
# Which unit describes which classes: each header's classes are read in the first unit that includes it, so that each
# class is read once.

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)


def included(root, path, cache):
    if path not in cache:
        cache[path] = []
        try:
            text = open(os.path.join(root, path), encoding="utf-8").read()
        except OSError:
            return cache[path]
        for name in INCLUDE.findall(text):
            for candidate in (name, os.path.normpath(os.path.join(os.path.dirname(path), name))):
                if os.path.isfile(os.path.join(root, candidate)):
                    cache[path].append(candidate)
                    break
    return cache[path]


def described_files(root, units):
    """Unit -> the files whose classes it describes: itself and the headers that no unit before it includes."""
    cache, taken, described = {}, set(), {}
    for unit in units:
        closure, stack = set(), [unit]
        while stack:
            path = stack.pop()
            if path not in closure:
                closure.add(path)
                stack += included(root, path, cache)
        described[unit] = sorted(closure - taken)
        taken |= closure
    return described


# ---------------------------------------------------------------------------------------------------------------------
# The matchers.


def quoted(text):
    """A string for clang-query, which reads what stands between the quotes as it is."""
    assert '"' not in text
    return f'"{text}"'


def combined(operator, matchers):
    """The matchers joined by eachOf or anyOf, which want two at least."""
    return matchers[0] if len(matchers) == 1 else f"{operator}({', '.join(matchers)})"


def file_pattern(root, paths):
    return quoted("^" + re.escape(root) + "/(" + "|".join(re.escape(path) for path in paths) + ")$")


# Matchers that look upward (hasParent, forFunction) make clang map the parents of the whole unit, the standard
# library's and the system's headers included, which costs more than the rest of the check together. So these only
# look downward: from a wrapper or an override to the calls in its body, which the script then takes from the calls
# that it finds everywhere.


def slot_target(slot):
    return (f"cxxMethodDecl(hasName({quoted(slot.name)}), "
            f"ofClass(cxxRecordDecl(isSameOrDerivedFrom({quoted('::' + slot.cls)}))))")


def reference_matcher(slots):
    """Every reference to a listed slot in the tree's own files."""
    branches = []
    for slot in slots:
        target = slot_target(slot)
        branches.append(f"expr(anyOf(memberExpr(member({target})), declRefExpr(to({target}))))"
                        f".bind(\"call:{slot.number}\")")
    return f"expr({combined('eachOf', branches)}, isExpansionInFileMatching(PROJECT))"


def allowed_matcher(slot):
    """The calls of a slot in its wrapper's body, and the qualified calls of a base's slot on this object in an
    override of it: the qualifier names a base, and the object is converted to it, in one step or more."""
    call = f"memberExpr(member({slot_target(slot)}))"
    # A base that does not declare the slot itself converts the object in more than one step.
    base_call = (f"memberExpr(member({slot_target(slot)}), has(nestedNameSpecifierLoc()), "
                 "hasObjectExpression(implicitCastExpr(hasCastKind(\"CK_UncheckedDerivedToBase\"), "
                 "hasSourceExpression(ignoringImpCasts(cxxThisExpr())))))")
    return [f"cxxMethodDecl(hasName({quoted(slot.wrapper)}), ofClass(hasName({quoted('::' + slot.wrapper_cls)})), "
            f"isDefinition(), forEachDescendant({call}.bind(\"wrapper:{slot.number}\")))",
            f"cxxMethodDecl(hasName({quoted(slot.name)}), isOverride(), isDefinition(), "
            f"ofClass(cxxRecordDecl(isSameOrDerivedFrom({quoted('::' + slot.cls)}))), "
            f"forEachDescendant({base_call}.bind(\"base:{slot.number}\")))"]


def declaration_matcher(slot):
    """The declarations of a listed slot and of its wrapper, each in its class."""
    return [f"cxxMethodDecl(hasName({quoted(name)}), ofClass(hasName({quoted('::' + cls)})))"
            f".bind(\"{what}:{slot.number}\")"
            for what, cls, name in (("slot", slot.cls, slot.name), ("declared", slot.wrapper_cls, slot.wrapper))]


# Every class of the described files, nested ones too: those come again inside their class, and are read once.
CLASS_MATCHER = ("cxxRecordDecl(isDefinition(), unless(isImplicit()), unless(classTemplateSpecializationDecl()), "
                 "isExpansionInFileMatching(DESCRIBED)).bind(\"class\")")


def probe_matcher(classes):
    probe = ("varDecl(hasType(hasUnqualifiedDesugaredType(recordType(hasDeclaration(cxxRecordDecl(hasAnyName("
             + ", ".join(quoted("::" + name) for name in PROBE_TYPES) + ")))))))")
    owners = [f"cxxMethodDecl(ofClass(hasName({quoted('::' + name)}))).bind(\"probe:{name}\")" for name in classes]
    return f"cxxMethodDecl(isDefinition(), {combined('anyOf', owners)}, hasDescendant({probe}))"


def query_script(root, slots, table_classes, described):
    project = quoted("^" + re.escape(root) + "/(" + "|".join(FOLDERS) + ")/")
    # Each matcher walks the whole unit once, so the declarations share one.
    declarations = [CLASS_MATCHER.replace("DESCRIBED", file_pattern(root, described) if described else '"^$"')]
    for slot in slots:
        declarations += declaration_matcher(slot) + allowed_matcher(slot)
    if table_classes:
        declarations.append(probe_matcher(table_classes))
    matchers = [f"decl({combined('eachOf', declarations)})"]
    if slots:
        matchers.append(reference_matcher(slots).replace("PROJECT", project))
    return "\n".join(["set bind-root false", "set output dump"] + [f"m {matcher}" for matcher in matchers]) + "\n"


# ---------------------------------------------------------------------------------------------------------------------
# Reading clang's dumps.

LOCATION = re.compile(r"(<scratch space>|<built-in>|/[^\s<>,:']+):(\d+):(\d+)|line:(\d+):(\d+)|col:(\d+)")


@dataclass
class Node:
    depth: int
    kind: str
    text: str
    locations: list  # (file, line, column) of the start and end of the node's range
    name: tuple = None  # (file, line, column) of a declaration's name
    children: list = field(default_factory=list)

    def place(self):
        """Where a declaration's name stands, or else where the node starts."""
        return self.name or (self.locations[0] if self.locations else None)


def parse_dump(lines):
    """The root node of a dump. Each location leaves out what it shares with the one printed before it."""
    file, line = None, 0
    root, stack = None, []
    for raw in lines:
        start = re.search(r"[A-Za-z<]", raw)
        if not start:
            continue
        depth = start.start() // 2
        text = raw[start.start():]
        # The range stands in the first angle brackets, and a declaration's name follows it.
        head = text.split("'")[0]
        opening = head.find("<")
        closing = opening + len(re.match(r"<[^<>]*(?:<[^<>]*>[^<>]*)*>", head[opening:]).group(0)) \
            if opening >= 0 and re.match(r"<[^<>]*(?:<[^<>]*>[^<>]*)*>", head[opening:]) else -1
        locations, name = [], None
        for match in LOCATION.finditer(head):
            if match.group(1):
                file, line = match.group(1), int(match.group(2))
                place = (file, line, int(match.group(3)))
            elif match.group(4):
                line = int(match.group(4))
                place = (file, line, int(match.group(5)))
            else:
                place = (file, line, int(match.group(6)))
            if opening <= match.start() < closing:
                locations.append(place)
            elif name is None and match.start() >= closing >= 0:
                name = place
        node = Node(depth, text.split(" ")[0], text, locations, name)
        while stack and stack[-1].depth >= depth:
            stack.pop()
        if stack:
            stack[-1].children.append(node)
        else:
            root = node
        stack.append(node)
    return root


BINDING = re.compile(r'^Binding for "(.*)":$')


def bindings(output):
    """(name, root node) of each binding that clang-query printed."""
    found, name, lines = [], None, []
    for line in output.splitlines() + [""]:
        if name is None:
            match = BINDING.match(line)
            if match:
                name, lines = match.group(1), []
        elif line.strip():
            lines.append(line)
        else:
            found.append((name, parse_dump(lines)))
            name = None
    return found


def without_places(text):
    """A dump line without its addresses and locations, outside its quoted types: what says the value."""
    parts = text.split("'")
    for index in range(0, len(parts), 2):
        part = re.sub(r"\b0x[0-9a-f]+\b", "", parts[index])
        part = re.sub(r"<[^'<>]*(?:<[^'<>]*>[^'<>]*)*>", "", part)
        parts[index] = LOCATION.sub("", part)
    return " ".join("'".join(parts).split())


def subtree_text(node):
    return [without_places(node.text)] + [line for child in node.children for line in subtree_text(child)]


# ---------------------------------------------------------------------------------------------------------------------
# The classes.


@dataclass
class Parameter:
    name: str
    default: tuple  # the default's dump without places; None without one
    place: tuple


@dataclass
class Method:
    cls: str
    name: str
    type: str
    virtual: bool
    overrides: list  # (qualified name, type) of each overridden slot
    parameters: list
    place: tuple
    order: int

    def result(self):
        depth = 0
        for index, character in enumerate(self.type):
            depth += {"<": 1, ">": -1}.get(character, 0)
            if character == "(" and depth == 0:
                return self.type[:index].strip()
        return self.type


@dataclass
class Class:
    name: str
    place: tuple
    bases: list = field(default_factory=list)  # names, without template arguments
    methods: list = field(default_factory=list)
    others: set = field(default_factory=set)  # names of member templates and other non-virtual members
    usings: set = field(default_factory=set)  # names that a using declaration brings in


RECORD = re.compile(r"\b(?:class|struct|union) (\w+)(?: definition)?\b")
BASE = re.compile(r"^(?:virtual )?(?:public|protected|private)(?: virtual)? '(?:(?:class|struct) )?([^'<]+)")
DECLARED = re.compile(r"(?:^|\s)(~?\w+|operator\S+) '([^']*)'(.*)$")
OVERRIDDEN = re.compile(r"0x[0-9a-f]+ ([\w:~]+) '([^']*)'")


def read_class(node, prefix, classes, read):
    """Reads a class and those nested in it, unless read before."""
    match = RECORD.search(node.text.split("'")[0])
    if not match or node.place() in read:
        return
    read.add(node.place())
    cls = Class(prefix + match.group(1), node.place())
    classes.append(cls)
    for child in node.children:
        base = BASE.match(child.text)
        if base:
            cls.bases.append(base.group(1).strip().split("::")[-1])
        elif child.kind == "CXXRecordDecl" and " definition" in child.text and " implicit " not in child.text:
            read_class(child, cls.name + "::", classes, read)
        elif child.kind == "CXXMethodDecl" and " implicit " not in child.text and DECLARED.search(child.text):
            cls.methods.append(read_method(cls.name, child, len(cls.methods)))
        elif child.kind == "FunctionTemplateDecl":
            cls.others.add(child.text.split()[-1])
        elif child.kind == "UsingDecl":
            cls.usings.add(child.text.split()[-1].split("::")[-1])


def read_method(cls, node, order):
    declared = DECLARED.search(node.text)
    name, type_text, flags = declared.group(1), declared.group(2), declared.group(3).split()
    overrides, parameters = [], []
    for child in node.children:
        if child.kind == "Overrides:":
            overrides = OVERRIDDEN.findall(child.text)
        elif child.kind == "ParmVarDecl":
            parameter = DECLARED.search(child.text)
            default = None
            if "cinit" in child.text.split("'")[-1].split():
                default = tuple(line for grandchild in child.children for line in subtree_text(grandchild))
            parameters.append(Parameter(parameter.group(1) if parameter else "", default, child.place()))
    return Method(cls, name, type_text, "virtual" in flags or bool(overrides), overrides, parameters, node.place(),
                  order)


def source_text(place):
    """The default of a parameter as its source writes it: what follows the first `=` after the parameter's name, up
    to the comma or bracket that ends it."""
    file, line, column = place
    try:
        text = open(file, encoding="utf-8").read().splitlines()[line - 1][column - 1:]
    except (OSError, IndexError):
        return "?"
    start, depth = text.find("="), 0
    if start < 0:
        return "?"
    for index in range(start + 1, len(text)):
        character = text[index]
        if character in ",)>" and depth == 0:
            return text[start + 1:index].strip()
        depth += {"(": 1, "{": 1, "<": 1, "[": 1, ")": -1, "}": -1, ">": -1, "]": -1}.get(character, 0)
    return text[start + 1:].strip()


# ---------------------------------------------------------------------------------------------------------------------
# The check.


def relative(root, place):
    return f"{os.path.relpath(place[0], root)}:{place[1]}"


@dataclass
class Findings:
    faults: list = field(default_factory=list)  # (place, sentence)
    allowed: list = field(default_factory=list)  # (place, what)
    classes: dict = field(default_factory=dict)  # name -> Class
    probes: dict = field(default_factory=dict)  # class -> {function name: first place}
    units: int = 0
    seconds: float = 0.0


def clang_flags():
    flags = shlex.split(os.environ.get("ZO_CLANG_FLAGS", ""))
    if not flags:
        sys.exit("check-deleting-calls: ZO_CLANG_FLAGS is empty; run scripts/check-deleting-calls")
    # Headers found through an absolute folder have absolute names, which the matchers and the reports expect.
    return [f"-I{ROOT}" if flag == "-I." else flag for flag in flags] + ["-Wno-everything"]


def precompile(folder, flags, cwd):
    header = os.path.join(folder, "stable.h")
    with open(header, "w", encoding="utf-8") as stable:
        stable.write("".join(f'#include "{name}"\n' if name.endswith(".h") else f"#include <{name}>\n"
                             for name in STABLE_HEADERS))
    output = header + ".pch"
    result = subprocess.run([CLANG, *flags, "-x", "c++-header", header, "-o", output], cwd=cwd, capture_output=True,
                            text=True, check=False)
    if result.returncode != 0:
        sys.exit(f"check-deleting-calls: the stable headers do not precompile:\n{result.stderr}")
    return output


def run_queries(root, units, script_for, flags, pch):
    """Runs clang-query over the units, a few at a time in parallel, and answers their bindings."""
    runs = [units[start:start + UNITS_PER_RUN] for start in range(0, len(units), UNITS_PER_RUN)]

    def run(group):
        with tempfile.NamedTemporaryFile("w", suffix=".query", delete=False) as script:
            script.write(script_for(group))
        try:
            command = [CLANG_QUERY, "-f", script.name, *[os.path.join(root, unit) for unit in group], "--", *flags]
            if pch:
                command += ["-include-pch", pch]
            result = subprocess.run(command, capture_output=True, text=True, check=False, cwd=ROOT)
        finally:
            os.unlink(script.name)
        # A matcher that does not build is told on the standard output.
        errors = [line for line in result.stderr.splitlines() if "error:" in line or line.startswith("Error")]
        errors += [line for line in result.stdout.splitlines() if re.match(r"^\d+:\d+: ", line)]
        if result.returncode != 0 or errors:
            sys.exit(f"check-deleting-calls: clang-query could not read {', '.join(group)}:\n"
                     + "\n".join(errors or result.stderr.splitlines()[-20:]))
        return bindings(result.stdout)

    with ThreadPoolExecutor(max_workers=os.cpu_count()) as pool:
        return [found for answer in pool.map(run, runs) for found in answer]


def check(root, slots, units, flags, pch, table_classes):
    """Reads the units and finds the faults of the tree, the calls that keep the rule, its classes, and the functions
    of the tables' classes that take a probe."""
    findings = Findings(units=len(units))
    described = described_files(root, units)
    started = time.monotonic()
    answers = run_queries(root, units, lambda group: query_script(
        root, slots, table_classes, [path for unit in group for path in described[unit]]), flags, pch)
    findings.seconds = time.monotonic() - started

    read, declared, class_list = set(), set(), []
    calls = {what: {} for what in ("call", "wrapper", "base")}  # (place, slot number) -> slot, for each kind
    for name, node in answers:
        what, _, rest = name.partition(":")
        if what == "class":
            read_class(node, "", class_list, read)
        elif what == "probe":
            function = DECLARED.search(node.text)
            findings.probes.setdefault(rest, {}).setdefault(function.group(1), node.place())
        elif what in ("slot", "declared"):
            declared.add((what, int(rest)))
        else:
            calls[what][(node.locations[0], int(rest))] = slots[int(rest)]

    # A header's calls come once from every unit that includes it.
    for (place, _), slot in sorted(calls["call"].items(), key=lambda call: call[0][0]):
        if (place, slot.number) in calls["wrapper"]:
            findings.allowed.append((place, f"{slot} in its wrapper"))
        elif (place, slot.number) in calls["base"]:
            findings.allowed.append((place, f"{slot} of a base in an override"))
        else:
            findings.faults.append((place, f"calls {slot} directly, which may delete the object; call {slot.wrapper}, "
                                           "which answers whether it survived"))
    wrapper_calls = {number for _, number in calls["wrapper"]}

    for slot in slots:
        where = (os.path.join(root, SLOTS_FILE), slot.line, 0)
        if ("slot", slot.number) not in declared:
            findings.faults.append((where, f"lists {slot}, which the class does not declare"))
        elif ("declared", slot.number) not in declared:
            findings.faults.append((where, f"lists the wrapper {slot.wrapper_cls}::{slot.wrapper}, which the class "
                                           "does not declare"))
        elif slot.number not in wrapper_calls:
            findings.faults.append((where, f"{slot.wrapper_cls}::{slot.wrapper} never calls {slot}, whose wrapper "
                                           "it is listed as"))

    for cls in class_list:
        findings.classes.setdefault(cls.name, cls)
    findings.faults += hiding_faults(findings.classes) + default_faults(findings.classes)
    findings.faults.sort(key=lambda fault: (fault[0][0], fault[0][1]))
    return findings


def ancestors(classes, name, path=()):
    """Every class that the named one derives from."""
    cls = classes.get(name)
    for base in cls.bases if cls else []:
        if base in classes and base not in path:
            yield base
            yield from ancestors(classes, base, path + (name,))


def natural_wrappers(cls):
    """The names that the class declares both as a virtual slot and as a non-virtual member."""
    virtual = {method.name for method in cls.methods if method.virtual}
    plain = {method.name for method in cls.methods if not method.virtual} | cls.others
    return virtual & plain


def hiding_faults(classes):
    faults = []
    for cls in classes.values():
        overridden = {method.name: method for method in cls.methods if method.overrides}
        for ancestor in dict.fromkeys(ancestors(classes, cls.name)):
            for name in sorted(natural_wrappers(classes[ancestor]) & overridden.keys()):
                if name in cls.usings:
                    continue
                cls.usings.add(name)  # one sentence for each name
                faults.append((overridden[name].place,
                               f"{cls.name}::{name} overrides a slot of {ancestor} and so hides its non-virtual "
                               f"{name}; add `using {ancestor}::{name};`"))
    return faults


def find_method(classes, qualified, type_text):
    owner, _, name = qualified.rpartition("::")
    for cls_name in (owner, owner.split("::")[-1]):
        cls = classes.get(cls_name)
        if cls:
            for method in cls.methods:
                if method.name == name and method.type == type_text:
                    return method
    return None


def roots_of(classes, method, path=()):
    """The slots that the method overrides and that override nothing themselves."""
    if not method.overrides:
        yield method
        return
    for qualified, type_text in method.overrides:
        overridden = find_method(classes, qualified, type_text)
        if overridden and overridden not in path:
            yield from roots_of(classes, overridden, path + (method,))


def default_faults(classes):
    faults = []
    for cls in classes.values():
        for method in cls.methods:
            if not method.overrides or not any(parameter.default for parameter in method.parameters):
                continue
            for slot in roots_of(classes, method):
                if len(slot.parameters) != len(method.parameters):
                    continue
                for index, (given, original) in enumerate(zip(method.parameters, slot.parameters)):
                    if given.default is None or given.default == original.default:
                        continue
                    text = source_text(given.place)
                    if original.default is None:
                        why = f"which {slot.cls}::{slot.name} has none"
                    else:
                        why = f"where {slot.cls}::{slot.name} gives `{source_text(original.place)}`"
                    faults.append((given.place, f"{cls.name}::{method.name} gives parameter {index + 1} "
                                                f"(`{given.name}`) the default `{text}`, {why}; an override repeats "
                                                "its slot's default exactly or leaves it out"))
    return faults


def report(root, findings):
    return [f"{relative(root, place)}: {sentence}" for place, sentence in findings.faults]


# ---------------------------------------------------------------------------------------------------------------------
# The tables.


def names_in_order(cls, names):
    """The names, in the order in which the class declares them."""
    order = {}
    for method in cls.methods if cls else []:
        order.setdefault(method.name, method.order)
    return sorted(names, key=lambda name: (order.get(name, len(order)), name))


def level_cell(findings, classes, pick):
    parts = []
    for number, name in enumerate(classes):
        cls = findings.classes.get(name)
        names = names_in_order(cls, pick(name, cls))
        if not names:
            continue
        listed = ", ".join(f"`{function}`" for function in names)
        parts.append(listed if number == 0 else f"`{name}`: {listed}")
    return "; ".join(parts) or "—"


def fate_functions(name, cls):
    return {method.name for method in cls.methods if FATE.match(method.result())} if cls else set()


def tables(findings, slots, document):
    def probed(name, _):
        return set(findings.probes.get(name, {}))

    levels = TABLES[document]
    mapped = {name for _, classes in levels for name in classes}
    everywhere = {name for table in TABLES.values() for _, classes in table for name in classes}
    lines = ["What may destroy the object, level by level; each cell names its functions in the order in which the "
             "level's class declares them.", "",
             "| level | functions that answer a fate | functions that take a probe |", "|---|---|---|"]
    for label, classes in levels:
        lines.append(f"| {label} | {level_cell(findings, classes, fate_functions)} | "
                     f"{level_cell(findings, classes, probed)} |")
    lines += ["", "| class | deleting slot | its wrapper, which answers the fate |", "|---|---|---|"]
    listed = [slot for slot in slots if slot.cls in mapped or
              (document == OTHER_SLOTS_DOCUMENT and slot.cls not in everywhere)]
    lines += [f"| `{slot.cls}` | `{slot.name}` | `{slot.wrapper}` |" for slot in listed] or ["| — | — | — |"]
    return lines


def table_block(document, lines):
    """(text before, the generated lines, text after) of a document, or None without markers."""
    text = open(os.path.join(ROOT, document), encoding="utf-8").read()
    start, end = text.find(TABLE_START), text.find(TABLE_END)
    if start < 0 or end < start:
        return None
    before, after = text[:start + len(TABLE_START)], text[end:]
    return before, text[start + len(TABLE_START):end].strip("\n").splitlines(), after


def compare_tables(findings, slots, write):
    faults = []
    for document in TABLES:
        generated = tables(findings, slots, document)
        print(f"\n{document}:\n" + "\n".join(generated))
        block = table_block(document, generated)
        if block is None:
            faults.append(f"{document}: no {TABLE_START} ... {TABLE_END} block to hold the tables")
            continue
        before, present, after = block
        if present == generated:
            continue
        if write:
            with open(os.path.join(ROOT, document), "w", encoding="utf-8") as out:
                out.write(before + "\n" + "\n".join(generated) + "\n" + after)
            print(f"check-deleting-calls: rewrote the tables of {document}")
        else:
            diff = difflib.unified_diff(present, generated, f"{document} (now)", f"{document} (from the code)",
                                        lineterm="")
            faults.append(f"{document}: the tables differ from what the code gives; run scripts/check-deleting-calls "
                          "--write\n" + "\n".join(diff))
    return faults


# ---------------------------------------------------------------------------------------------------------------------
# The real tree.


def product_units(root):
    listed = subprocess.run(["git", "-C", root, "ls-files", "--", *FOLDERS], check=True, capture_output=True,
                            text=True).stdout.split()
    return sorted(path for path in listed if path.endswith(".cpp"))


def run_real(write):
    slots, list_faults = read_slots(os.path.join(ROOT, SLOTS_FILE))
    flags = clang_flags()
    table_classes = sorted({name for table in TABLES.values() for _, classes in table for name in classes})
    with tempfile.TemporaryDirectory() as folder:
        findings = check(ROOT, slots, product_units(ROOT), flags, precompile(folder, flags, ROOT), table_classes)
    faults = list_faults + report(ROOT, findings)
    table_faults = compare_tables(findings, slots, write)
    print()
    if faults:
        print("\n".join(faults))
    if table_faults:
        print("\n".join(table_faults))
    summary = (f"{findings.units} units read in {findings.seconds:.1f} s; {len(slots)} deleting slots, "
               f"{len(findings.allowed)} calls through wrappers or of a base in an override, "
               f"{len(findings.classes)} classes")
    if faults or table_faults:
        print(f"check-deleting-calls: {summary}; {len(faults)} faults"
              + (", and the tables in docs/ differ from the code" if table_faults else ""))
        return 1
    print(f"check-deleting-calls: {summary}; no call bypasses its wrapper, no override hides a wrapper or changes a "
          "default, and the tables in docs/ are the code's")
    return 0


# ---------------------------------------------------------------------------------------------------------------------
# The self-test: a small tree with planted faults, each of which the check must report at its line, and the calls
# that it must allow.

PLANTED_SLOTS = """\
# slot                 wrapper
PlantedWnd::Notify     PlantedWnd::Tell
PlantedWnd::RunModal   PlantedWnd::Run
PlantedWnd::Vanished   PlantedWnd::Tell
"""

PLANTED = {
    "ui/PlantedWnd.h": """\
#pragma once

enum class Fate { Alive, Gone };

class PlantedWnd
{
public:
    virtual ~PlantedWnd() = default;

    virtual void Notify(int code, int data = 0);
    Fate Tell(int code, int data = 0);

    virtual void RunModal(int flags);
    // Never calls its slot.
    Fate Run(int flags) { return flags ? Fate::Alive : Fate::Gone; }

    // A slot beside its natural wrapper.
    virtual int* GetText(int* result) const;
    int GetText() const;
};

class PlantedButton : public PlantedWnd
{
public:
    using PlantedWnd::GetText;
    int* GetText(int* result) const override;
    void Notify(int code, int data = 0) override;                  // the same default: passes
};

class PlantedCheckbox : public PlantedButton
{
public:
    int* GetText(int* result) const override;                      // HIDES
    void Notify(int code, int data = 1) override;                  // DIFFERENT DEFAULT
    void RunModal(int flags = 0) override;                         // NEW DEFAULT
};
""",
    "ui/PlantedWnd.cpp": """\
#include "ui/PlantedWnd.h"

void PlantedWnd::Notify(int, int) {}

Fate PlantedWnd::Tell(int code, int data)
{
    Notify(code, data);                                            // in the wrapper: passes
    return Fate::Alive;
}

void PlantedWnd::RunModal(int) {}
int* PlantedWnd::GetText(int* result) const { return result; }
int PlantedWnd::GetText() const { int text = 0; return *GetText(&text); }

int* PlantedButton::GetText(int* result) const { return result; }

void PlantedButton::Notify(int code, int data)
{
    PlantedWnd::Notify(code, data);                                // a base in an override: passes
}

int* PlantedCheckbox::GetText(int* result) const { return result; }
void PlantedCheckbox::Notify(int code, int data)
{
    PlantedWnd::Notify(code, data);                                // a base two levels up: passes
}
void PlantedCheckbox::RunModal(int) {}
""",
    "ui/PlantedOwner.cpp": """\
#include "ui/PlantedWnd.h"

void Press(PlantedWnd& window)
{
    window.Notify(1);                                              // DIRECT
    if (window.Tell(2) == Fate::Gone)
        return;
}

void Check(PlantedCheckbox& box)
{
    box.Notify(3);                                                 // THROUGH DERIVED
    box.PlantedWnd::Notify(4);                                     // QUALIFIED OUTSIDE OVERRIDE
}
""",
}

# What the check must say, each at the line of its mark, and those it must allow.
EXPECTED_FAULTS = [
    ("ui/PlantedOwner.cpp", "DIRECT", "calls PlantedWnd::Notify directly"),
    ("ui/PlantedOwner.cpp", "THROUGH DERIVED", "calls PlantedWnd::Notify directly"),
    ("ui/PlantedOwner.cpp", "QUALIFIED OUTSIDE OVERRIDE", "calls PlantedWnd::Notify directly"),
    ("ui/PlantedWnd.h", "HIDES", "PlantedCheckbox::GetText overrides a slot of PlantedWnd and so hides"),
    ("ui/PlantedWnd.h", "DIFFERENT DEFAULT", "PlantedCheckbox::Notify gives parameter 2 (`data`) the default `1`, "
                                             "where PlantedWnd::Notify gives `0`"),
    ("ui/PlantedWnd.h", "NEW DEFAULT", "PlantedCheckbox::RunModal gives parameter 1 (`flags`) the default `0`, which "
                                       "PlantedWnd::RunModal has none"),
    (SLOTS_FILE, "PlantedWnd::RunModal", "PlantedWnd::Run never calls PlantedWnd::RunModal"),
    (SLOTS_FILE, "PlantedWnd::Vanished", "lists PlantedWnd::Vanished, which the class does not declare"),
]
EXPECTED_ALLOWED = [
    ("ui/PlantedWnd.cpp", "in the wrapper", "PlantedWnd::Notify in its wrapper"),
    ("ui/PlantedWnd.cpp", "a base in an override", "PlantedWnd::Notify of a base in an override"),
    ("ui/PlantedWnd.cpp", "a base two levels up", "PlantedWnd::Notify of a base in an override"),
]


def line_of(text, mark):
    return next(number for number, line in enumerate(text.splitlines(), 1) if mark in line)


def run_self_test():
    with tempfile.TemporaryDirectory() as folder:
        os.makedirs(os.path.join(folder, "ui"))
        os.makedirs(os.path.join(folder, "scripts"))
        sources = dict(PLANTED, **{SLOTS_FILE: PLANTED_SLOTS})
        for path, text in sources.items():
            with open(os.path.join(folder, path), "w", encoding="utf-8") as planted:
                planted.write(text)
        slots, list_faults = read_slots(os.path.join(folder, SLOTS_FILE))
        units = sorted(path for path in PLANTED if path.endswith(".cpp"))
        flags = [f"-I{folder}", "-std=c++20", "-Wno-everything"]
        findings = check(folder, slots, units, flags, None, [])
        said = list_faults + report(folder, findings)
        allowed = [f"{relative(folder, place)}: {what}" for place, what in findings.allowed]

    print("check-deleting-calls self-test: what the check says of the planted tree\n" + "\n".join(said))
    missed = []
    for expectations, lines, kind in ((EXPECTED_FAULTS, said, "report"), (EXPECTED_ALLOWED, allowed, "allow")):
        for path, mark, words in expectations:
            expected = f"{path}:{line_of(sources[path], mark)}: {words}"
            if not any(line.startswith(expected) for line in lines):
                missed.append(f"the check did not {kind} \"{expected}...\"")
    extra = len(said) - len(EXPECTED_FAULTS)
    if extra:
        missed.append(f"the check said {len(said)} faults where {len(EXPECTED_FAULTS)} are planted")
    if missed:
        print("\n".join(["check-deleting-calls self-test failed:"] + missed))
        return 1
    print(f"check-deleting-calls self-test: each of the {len(EXPECTED_FAULTS)} planted faults was reported at its "
          f"line, and the {len(EXPECTED_ALLOWED)} calls that keep the rule were allowed")
    return 0


if __name__ == "__main__":
    arguments = sys.argv[1:]
    if arguments == ["--self-test"]:
        sys.exit(run_self_test())
    if arguments not in ([], ["--write"]):
        sys.exit(__doc__.strip().splitlines()[-1])
    sys.exit(run_real(write=arguments == ["--write"]))
