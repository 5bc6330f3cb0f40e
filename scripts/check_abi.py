#!/usr/bin/env python3
"""Lays the types that cross into the host out in Microsoft's x64 C++ ABI and in GCC's, and fails where they differ.

The host is built by Microsoft's compiler and this library by GCC, so a type whose table of virtual operations or whose
fields the other module reads must come out the same in both: the same slots in the same order, no virtual that returns
a class or takes one that is not trivially copyable by value (the ABIs pass those differently), no overloaded virtual
(the ABIs order overloads differently), and records of one size with the same field offsets. Clang lays a generated
unit that includes the boundary headers out in either ABI, and clang-query finds the signatures that the ABIs treat
differently.

Usage: check_abi.py [--self-test]
"""

import glob
import itertools
import os
import re
import subprocess
import sys
import tempfile
from collections import Counter
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass, field

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# ---------------------------------------------------------------------------------------------------------------------
# The boundary: every type whose table or fields the other module reads.

# Every class declared in these headers crosses: the host's services that the product calls, and the plug-in's
# interfaces and callbacks that the host calls. A class without a table is checked as a record.
BOUNDARY_HEADERS = ["core/host/api/*.h", "plugin/api/*.h"]

# Classes from elsewhere whose tables the other module calls: (name, header, why).
BOUNDARY_CLASSES = [
    ("ZoWndEvents", "ui/window/ZoWndEvents.h", "the host's shared window procedure and focus tracker raise its events"),
    ("ZoWnd", "ui/window/ZoWnd.h", "the host's libraries call the rest of a window's interface"),
    # The levels that every window has, native or windowless: the host's own windows share their slots.
    ("ZoCoreWnd", "ui/window/ZoCoreWnd.h", "the host's windows and wrappers have the same first implementation level"),
    ("ZoLayoutWnd", "ui/window/ZoLayoutWnd.h", "so do they the layout level"),
    ("ZoCompositeWnd", "ui/window/ZoCompositeWnd.h", "the composite level"),
    ("ZoCallbackWnd", "ui/window/ZoCallbackWnd.h", "and the callback level, the last that both branches share"),
    ("IZoWndDeleteProbe", "ui/window/IZoWndDeleteProbe.h", "a window tells the host's weak pointers of its end"),
    ("ZoWndPtr", "ui/window/ZoWndPtr.h", "the host's libraries hold weak pointers to the product's windows"),
    ("ZoSerializeHelper", "ui/window/ZoSerializeHelper.h", "the font descriptor's base, whose table comes along"),
    ("ZoFontDescriptor", "ui/window/ZoFontDescriptor.h", "the host's image library reads and fills descriptors"),
    # The host fills a descriptor's face name in place; its string code then makes the new block and frees the old
    # one through the manager that the old block names, which is the product's.
    ("IZoStringManager", "core/text/IZoStringManager.h", "the host makes and frees blocks of the product's strings"),
]

# Records whose fields the other module reads or writes in place: (name, header, why). The records of the boundary
# headers join these by themselves.
BOUNDARY_RECORDS = [
    ("ZoFormatArg", "core/text/ZoFormatArg.h", "the host's logger reads the argument cells"),
    ("ZoRect", "core/ZoRect.h", "rectangles cross in most of the host's interfaces"),
    ("ZoPoint", "core/ZoPoint.h", "so do points"),
    ("ZoSize", "core/ZoSize.h", "and sizes"),
    ("ZoWndPtr", "ui/window/ZoWndPtr.h", "the host's libraries hold and copy weak pointers"),
    ("ZoFontDescriptor", "ui/window/ZoFontDescriptor.h", "the host's image library reads and fills descriptors"),
    ("ZoStringBlock", "core/text/IZoStringManager.h", "the host reads a logged or described string by its header"),
    ("ZoStringCreateOptions", "core/text/IZoStringManager.h", "the host hands it to the product's string manager"),
]

# ---------------------------------------------------------------------------------------------------------------------
# The two ABIs.

MICROSOFT = "Microsoft"
GCC = "GCC"
TARGETS = {MICROSOFT: "x86_64-pc-windows-msvc", GCC: "x86_64-w64-windows-gnu"}
WIDTH = max(len(name) for name in TARGETS) + 1


def cross_include_folders():
    """The cross compiler's C++ and MinGW include folders, but not its own built-in headers, which clang has itself."""
    listing = subprocess.run(["x86_64-w64-mingw32-g++-posix", "-E", "-v", "-x", "c++", os.devnull],
                             capture_output=True, text=True, check=True).stderr
    start = listing.index("#include <...> search starts here:")
    end = listing.index("End of search list.")
    folders = [os.path.normpath(line.strip()) for line in listing[start:end].splitlines()[1:]]
    return [f for f in folders if "/include/c++" in f or f.endswith("x86_64-w64-mingw32/include")]


def compile_flags(abi, include_folders):
    flags = [f"--target={TARGETS[abi]}", "-fgnuc-version=12", "-std=gnu++20", "-DUNICODE", "-D_UNICODE"]
    # Clang knows __declspec as a keyword in Microsoft's mode, where the MinGW headers would otherwise define it away.
    if abi == MICROSOFT:
        flags.append("-D__declspec=__declspec")
    flags += [f"-I{folder}" for folder in include_folders]
    return flags + [f"-isystem{folder}" for folder in cross_include_folders()]


# ---------------------------------------------------------------------------------------------------------------------
# What is checked.


@dataclass
class Boundary:
    headers: list = field(default_factory=list)  # what the probe unit includes
    classes: dict = field(default_factory=dict)  # name -> header, for each class whose table must match
    records: dict = field(default_factory=dict)  # name -> header, for each record whose layout must match
    # The classes of the boundary headers: compared by their tables, or by their layout when they have none.
    declared: dict = field(default_factory=dict)
    # The host's slot table, and the class whose table must hold it; none in the self-test.
    host_slots: list = None
    host_slots_class: str = None

    def include(self, header):
        if header not in self.headers:
            self.headers.append(header)


CLASS_LINE = re.compile(r"^(?:class|struct|union)\s+(\w+)\b[^;]*$")


def classes_in(header_path):
    """The classes that a header defines at namespace scope, templates aside (they have no layout of their own)."""
    names, previous = [], ""
    with open(header_path, encoding="utf-8") as header:
        for line in header:
            match = CLASS_LINE.match(line.rstrip())
            if match and not previous.startswith("template"):
                names.append(match.group(1))
            previous = line.strip()
    return names


def real_boundary():
    boundary = Boundary()
    for pattern in BOUNDARY_HEADERS:
        for path in sorted(glob.glob(os.path.join(ROOT, pattern))):
            header = os.path.relpath(path, ROOT)
            boundary.include(header)
            boundary.declared.update((name, header) for name in classes_in(path))
    for name, header, _ in BOUNDARY_CLASSES:
        boundary.include(header)
        boundary.classes[name] = header
    for name, header, _ in BOUNDARY_RECORDS:
        boundary.include(header)
        boundary.records[name] = header
    boundary.host_slots, boundary.host_slots_class = read_host_slots(), HOST_SLOTS_CLASS
    return boundary


def is_final(name, headers, include_folders):
    """Whether one of the headers, found in the include folders, declares the class final."""
    declaration = re.compile(rf"\b(?:class|struct)\s+{re.escape(name)}\s+final\b")
    paths = [os.path.join(folder, header) for header in headers for folder in include_folders]
    return any(declaration.search(open(path, encoding="utf-8").read()) for path in paths if os.path.exists(path))


def probe_unit(boundary, include_folders):
    """A unit that makes the compiler lay out every boundary type. A derived class with a constructor of its own makes
    both ABIs build the base's table; taking a record's size builds its layout."""
    lines = ["#include <new>"] + [f'#include "{header}"' for header in boundary.headers]
    for number, name in enumerate(sorted(boundary.classes.keys() | boundary.declared.keys())):
        probe = f"ZoAbiProbe{number}"
        if is_final(name, boundary.headers, include_folders):
            # A final class cannot be derived from; making one in place builds its table just as well.
            lines.append(f"void {probe}(void* place) {{ ::new (place) {name}(); }}")
        else:
            lines += [f"struct {probe} : {name}", "{", f"    {probe}();", "};", f"{probe}::{probe}() = default;"]
    for name in sorted(boundary.records.keys() | boundary.declared.keys()):
        lines.append(f"static_assert(sizeof({name}) > 0);")
    return "\n".join(lines) + "\n"


# ---------------------------------------------------------------------------------------------------------------------
# Reading clang's dumps.

ENTRY = re.compile(r"^\s*\d+ \| (.*)$")
TABLE_HEADER = {
    MICROSOFT: re.compile(r"^VFTable for '(.*)' \(\d+ entr"),
    GCC: re.compile(r"^Vtable for '(.*)' \(\d+ entr"),
}


NOT_A_SLOT = re.compile(r"^(offset_to_top|vcall_offset|vbase_offset) \(|.* RTTI$")


def slot_tables(dump, abi):
    """Class name -> its tables, each a list of slot entries as clang prints them, without the entries that are not
    slots (RTTI, offsets). Microsoft's ABI prints one table for each table pointer, named by its path of bases
    ("Base' in 'Derived"); GCC's prints the secondary tables of a class inside its main one, each starting at an
    offset-to-top entry."""
    tables, printed = {}, set()
    current = None
    for line in dump.splitlines():
        header = TABLE_HEADER[abi].match(line)
        if header:
            path = header.group(1)
            current = None if path in printed else tables.setdefault(path.split("' in '")[-1], [])
            printed.add(path)
            if current is not None and abi == MICROSOFT:
                current.append([])
            continue
        if current is None:
            continue
        if not line.strip():
            current = None
            continue
        entry = ENTRY.match(line)
        if not entry:
            continue
        text = entry.group(1)
        if text.startswith("offset_to_top"):
            current.append([])
        if not NOT_A_SLOT.match(text):
            current[-1].append(text)
    return tables


RECORD_NAME = re.compile(r"^\s*0 \| (?:class|struct|union) (.+)$")
FIELD = re.compile(r"^\s*(\d+(?::\d+-\d+)?) \| (.*)$")


@dataclass
class Layout:
    size: int
    align: int
    fields: list  # (offset, what), in order


def record_layouts(dump):
    layouts = {}
    for block in dump.split("*** Dumping AST Record Layout")[1:]:
        lines = block.strip("\n").splitlines()
        name = RECORD_NAME.match(lines[0])
        if not name or name.group(1) in layouts:
            continue
        fields = []
        for line in lines[1:]:
            part = FIELD.match(line)
            if part:
                # Only the word differs: Microsoft's ABI calls the table a virtual function table.
                fields.append((part.group(1), part.group(2).replace("vftable pointer", "vtable pointer")))
        sizes = re.search(r"\[sizeof=(\d+),.*?align=(\d+)", block)
        layouts[name.group(1)] = Layout(int(sizes.group(1)), int(sizes.group(2)), fields)
    return layouts


def lay_out(abi, unit_path, include_folders):
    command = ["clang++-14", *compile_flags(abi, include_folders), "-S", "-emit-llvm", "-o", os.devnull,
               "-Xclang", "-fdump-vtable-layouts", "-Xclang", "-fdump-record-layouts", "-Wno-everything", unit_path]
    result = subprocess.run(command, capture_output=True, text=True, check=False)
    if result.returncode != 0:
        sys.exit(f"check-abi: the boundary headers do not compile in {abi}'s ABI:\n{result.stderr}")
    return slot_tables(result.stdout, abi), record_layouts(result.stdout)


# ---------------------------------------------------------------------------------------------------------------------
# Signatures that the ABIs pass differently, found with clang-query.

DECL_LINE = re.compile(r"^\w+Decl 0x\w+ (?:\w+ 0x\w+ )*<[^>]*> (?:col|line)\S* (.*)$")
DECL_FLAGS = {"implicit", "used", "referenced", "constexpr", "invalid", "inline", "static", "virtual"}


def declared(dump_line):
    """The name and type of a declaration from the first line of its dump."""
    rest = DECL_LINE.match(dump_line).group(1)
    words = rest.split(" ")
    while words and words[0] in DECL_FLAGS:
        words.pop(0)
    rest = " ".join(words)
    quoted = re.search(r"'([^']*)'", rest)
    name = rest[: quoted.start()].strip()
    return name, quoted.group(1)


def result_type(function_type):
    """The result in a function type as clang prints it: what stands before its first bracket outside <>."""
    depth = 0
    for index, character in enumerate(function_type):
        depth += {"<": 1, ">": -1}.get(character, 0)
        if character == "(" and depth == 0:
            return function_type[:index].strip()
    return function_type


def queries(name):
    """Three clang-query matchers for one class: its virtuals that start slots of their own, those that return a
    record, and the records that its virtuals take by value."""
    of_class = f'ofClass(hasName("::{name}")), isVirtual()'
    record = "hasType(hasCanonicalType(recordType(hasDeclaration(cxxRecordDecl().bind(\"type\")))))"
    return [
        f'match cxxMethodDecl({of_class}, unless(isOverride())).bind("slot")',
        f'match cxxMethodDecl({of_class}, returns(hasCanonicalType(recordType()))).bind("slot")',
        f'match parmVarDecl({record}, hasDeclContext(cxxMethodDecl({of_class}).bind("slot"))).bind("parameter")',
    ]


def matches(result):
    """The bindings of each match in one matcher's output: binding name -> the lines of its dump."""
    found = []
    for section in re.split(r"^Match #\d+:$", result, flags=re.M)[1:]:
        parts = re.split(r'^Binding for "(\w+)":$', section, flags=re.M)[1:]
        found.append({parts[i]: parts[i + 1].strip("\n").splitlines() for i in range(0, len(parts), 2)})
    return found


def signature_faults(names, unit_path, include_folders):
    """Class name -> what is wrong with the signatures of the virtuals that it declares."""
    script = ["set bind-root false", "set output dump"]
    for name in names:
        script += queries(name)
    with tempfile.NamedTemporaryFile("w", suffix=".query", delete=False) as query_file:
        query_file.write("\n".join(script) + "\n")
    try:
        command = ["clang-query-14", "-f", query_file.name, unit_path, "--",
                   *compile_flags(MICROSOFT, include_folders), "-Wno-everything"]
        output = subprocess.run(command, capture_output=True, text=True, check=False).stdout
    finally:
        os.unlink(query_file.name)

    # Each matcher's output ends with its count of matches.
    results = re.split(r"^\d+ match(?:es)?\.$", output, flags=re.M)
    if len(results) != 3 * len(names) + 1:
        sys.exit(f"check-abi: clang-query answered {len(results) - 1} of {3 * len(names)} matchers:\n{output[-3000:]}")

    faults = {}
    for number, name in enumerate(names):
        introduced, returning, by_value = (matches(results[3 * number + k]) for k in range(3))
        found = faults.setdefault(name, [])

        # A virtual defined outside its class matches twice, with the same type.
        methods = dict.fromkeys(declared(match["slot"][0]) for match in introduced)
        for method, count in Counter(method for method, _ in methods).items():
            if count > 1:
                found.append(f"{name}::{method} is an overloaded virtual ({count} slots): the ABIs order overloads "
                             "differently, so give each its own name")
        for method, function_type in dict.fromkeys(declared(match["slot"][0]) for match in returning):
            result = result_type(function_type)
            found.append(f"{name}::{method} returns {result} by value: take `{result}* result` first and return it")
        for match in by_value:
            if "trivially_copyable" in " ".join(match["type"][1:2]):
                continue
            fault = (f"{name}::{declared(match['slot'][0])[0]} takes {declared(match['parameter'][0])[1]} by value, "
                     "which is not trivially copyable: the ABIs disagree on who destroys the copy")
            if fault not in found:
                found.append(fault)
    return faults


# ---------------------------------------------------------------------------------------------------------------------
# Against the host's slot table: the slots at the host's numbers, each with the arguments and the result that the host
# passes and expects.

HOST_SLOTS = os.path.join(ROOT, "scripts", "host-slots.txt")
# The class whose table holds every slot of the host's table: the last level that all windows share.
HOST_SLOTS_CLASS = "ZoCallbackWnd"


@dataclass
class HostSlot:
    number: int
    operation: str  # Class::Name as the host names it
    result: str
    arguments: list  # types; None when the table leaves them to this library
    header_name: str  # the name in the headers

    def describe(self):
        arguments = "..." if self.arguments is None else ", ".join(self.arguments)
        return f"{self.operation}({arguments}) -> {self.result}"


SLOT_LINE = re.compile(r"^(\d+)\s+(\w+::~?\w+)\s+(.+?)\s+\((.*)\)\s*(\w*)$")


def split_arguments(text):
    """The arguments of a signature, split at the commas outside brackets."""
    parts, depth, current = [], 0, ""
    for character in text:
        depth += {"<": 1, "(": 1, ">": -1, ")": -1}.get(character, 0)
        if character == "," and depth == 0:
            parts.append(current.strip())
            current = ""
        else:
            current += character
    return parts + ([current.strip()] if current.strip() else [])


def argument_type(argument):
    """The type of an argument as the table writes it: without its default and without its name, which starts with a
    small letter."""
    words = argument.split("=")[0].split()
    if len(words) > 1 and re.fullmatch(r"[a-z]\w*", words[-1]) and words[-1] not in ("int", "bool", "char", "short"):
        words.pop()
    return " ".join(words).replace(" *", "*").replace(" &", "&")


def read_host_slots(path=HOST_SLOTS):
    slots = []
    with open(path, encoding="utf-8") as table:
        for line in table:
            if not line.strip() or line.startswith("#"):
                continue
            match = SLOT_LINE.match(line.rstrip())
            if not match:
                sys.exit(f"check-abi: {os.path.relpath(path, ROOT)} has a line that is no slot: {line.rstrip()}")
            number, operation, result, arguments, header_name = match.groups()
            name = operation.split("::")[1]
            slots.append(HostSlot(int(number), operation, result.strip(),
                                  None if arguments.strip() == "..." else
                                  [argument_type(a) for a in split_arguments(arguments)],
                                  header_name or name))
    for expected, slot in enumerate(slots):
        if slot.number != expected:
            sys.exit(f"check-abi: the host's slot table skips from slot {expected - 1} to {slot.number}")
    return slots


# How the host's compiler passes each type: the words of 1, 2, 4 and 8 bytes that carry a number, a handle, a pointer
# or a reference; the small records that travel in a register as they are; and the classes that the caller copies for
# the callee to destroy.
WORD_SIZES = {
    "bool": 1, "BYTE": 1, "char": 1, "unsigned char": 1, "std::uint8_t": 1,
    "short": 2,
    "int": 4, "UINT": 4, "DWORD": 4, "LONG": 4, "u32": 4, "unsigned int": 4, "std::uint32_t": 4, "std::int32_t": 4,
    "u64": 8, "UINT_PTR": 8, "WPARAM": 8, "LPARAM": 8, "LRESULT": 8, "std::uint64_t": 8, "std::int64_t": 8,
    "HWND": 8, "HDC": 8, "HFONT": 8, "HINSTANCE": 8,
}
SMALL_RECORDS = {"POINT", "ZoPoint", "SIZE", "ZoSize"}
# Records over 8 bytes travel as the address of a copy that the caller keeps, as a reference does.
LARGE_RECORDS = {"RECT", "ZoRect"}
# Classes with a destructor that a by-value argument makes the callee run, and their shape in the headers.
DESTROYED_BY_CALLEE = {"ZoWndPtr"}
BY_VALUE = re.compile(r"^ZoByValue<(\w+)>$")
CLASS_RESULTS = {"ZoString", "ZoWndPtr", "POINT", "ZoPoint", "SIZE", "ZoSize", "RECT", "ZoRect"}


# Where the headers lie whose enumerations and aliases the slots may use.
SOURCE_FOLDERS = ["core", "ui", "plugin"]


def declared_sizes(folders):
    """The sizes of the enumerations and integer aliases that the headers declare, by their last name."""
    sizes = {}
    enum = re.compile(r"\benum\s+class\s+(\w+)(?:\s*:\s*([\w:]+(?: \w+)?))?")
    alias = re.compile(r"\busing\s+(\w+)\s*=\s*([\w:]+(?: \w+)?)\s*;")
    for folder in folders:
        paths = itertools.chain.from_iterable(glob.glob(os.path.join(folder, top, "**", "*.h"), recursive=True)
                                              for top in SOURCE_FOLDERS)
        for path in paths:
            text = open(path, encoding="utf-8").read()
            for name, underlying in enum.findall(text):
                sizes[name] = WORD_SIZES.get(underlying or "int", 0)
            for name, underlying in alias.findall(text):
                if underlying in WORD_SIZES:
                    sizes[name] = WORD_SIZES[underlying]
    return sizes


def passing(type_text, sizes):
    """How an argument of this type travels, in words that a fault can quote."""
    text = " ".join(type_text.replace("*", " * ").replace("&", " & ").split())
    by_value = BY_VALUE.match(text.replace(" ", ""))
    if by_value:
        return f"the address of a {by_value.group(1)} that the callee destroys"
    if text.endswith("*") or text.endswith("&") or "(*)" in text:
        return "an 8-byte word"
    bare = re.sub(r"^const ", "", text)
    last = bare.split("::")[-1]
    if bare in DESTROYED_BY_CALLEE:
        return f"the address of a {bare} that the callee destroys"
    if bare in SMALL_RECORDS:
        return "an 8-byte record"
    if bare in LARGE_RECORDS:
        return "an 8-byte word"
    size = WORD_SIZES.get(bare) or sizes.get(last)
    if bare.endswith("Release") or bare.endswith("Function"):
        return "an 8-byte word"
    if size:
        return f"a {size}-byte word" if size != 8 else "an 8-byte word"
    return f"an unknown type {bare}"


HEADER_SLOT = re.compile(r"^(?P<result>.*?)\s*\b(?P<owner>[\w:]+?)::(?P<name>~?\w+)\((?P<arguments>.*)\)"
                         r"(?: const)?(?: \[[^\]]*\])*$")


@dataclass
class HeaderSlot:
    text: str
    name: str
    result: str
    arguments: list


def header_slot(entry):
    entry = entry.removesuffix(" [pure]")
    match = HEADER_SLOT.match(entry)
    if not match:
        return HeaderSlot(entry, entry, "", [])
    name = match.group("name")
    if name.startswith("~"):
        # A C++ destructor: the host's compiler gives it the one slot of the deleting destructor.
        return HeaderSlot(entry, "~", "void *", ["unsigned int"])
    return HeaderSlot(entry, name, match.group("result").strip(), split_arguments(match.group("arguments")))


def expected_shape(slot, sizes):
    """The result and the arguments as the host's compiler passes them, a class result as a pointer first."""
    result = slot.result
    if result in CLASS_RESULTS:
        return "an 8-byte word", ["an 8-byte word (the result's storage)"] + (
            None if slot.arguments is None else [passing(a, sizes) for a in slot.arguments])
    return ("nothing" if result == "void" else passing(result, sizes)), (
        None if slot.arguments is None else [passing(a, sizes) for a in slot.arguments])


def actual_shape(slot, sizes):
    result = "nothing" if slot.result == "void" else passing(slot.result, sizes)
    return result, [passing(a, sizes) for a in slot.arguments]


def compare_host_slots(host_slots, table, sizes):
    """The faults of the headers' table in Microsoft's ABI against the host's slot table."""
    faults = []
    header = [header_slot(entry) for entry in table]
    places = {}
    for number, slot in enumerate(header):
        places.setdefault(slot.name, []).append(number)
    for slot in host_slots:
        name = slot.header_name
        found = header[slot.number] if slot.number < len(header) else None
        if found is None or found.name != name:
            elsewhere = [n for n in places.get(name, []) if n != slot.number]
            where = f"at slot {elsewhere[0]}" if elsewhere else "nowhere"
            faults.append(f"slot {slot.number}: the host's {slot.describe()} is {where} in the headers, which have "
                          f"{found.text if found else 'no slot'} there")
            continue
        (expected_result, expected_arguments), (result, arguments) = (expected_shape(slot, sizes),
                                                                      actual_shape(found, sizes))
        if slot.result == "void" and result != "nothing":
            faults.append(f"slot {slot.number}: {found.text} answers {found.result}, a result that the host's "
                          f"{slot.describe()} does not give")
        elif result != expected_result:
            faults.append(f"slot {slot.number}: {found.text} answers {result}, the host's {slot.describe()} "
                          f"{expected_result}")
        if expected_arguments is None:
            continue
        if len(arguments) != len(expected_arguments):
            faults.append(f"slot {slot.number}: {found.text} takes {len(arguments)} arguments, the host's "
                          f"{slot.describe()} passes {len(expected_arguments)}")
            continue
        for index, (have, want) in enumerate(zip(arguments, expected_arguments)):
            if have == want.replace(" (the result's storage)", ""):
                continue
            what = f"argument {index + 1}, {found.arguments[index]},"
            if "that the callee destroys" in want and have == "an 8-byte word":
                faults.append(f"slot {slot.number}: {found.text} takes {what} by reference, where the host's "
                              f"{slot.describe()} passes a copy for the callee to destroy; take ZoByValue<ZoWndPtr>")
            else:
                faults.append(f"slot {slot.number}: {found.text} takes {what} as {have}, where the host's "
                              f"{slot.describe()} passes {want}")
    for number in range(len(host_slots), len(header)):
        faults.append(f"slot {number}: {header[number].text} is no slot of the host's")
    return faults


# ---------------------------------------------------------------------------------------------------------------------
# Comparing.


def slots(count):
    return f"{count} slot" if count == 1 else f"{count} slots"


def compare_tables(name, header, tables):
    microsoft, gcc = tables[MICROSOFT].get(name), tables[GCC].get(name)
    if microsoft is None and gcc is None:
        return None
    if microsoft is None or gcc is None:
        return [f"{name} ({header}): a table in one ABI only"]
    # A table of nothing but a destructor is this library's own (ZoWndDestructor): the other module never reads it.
    microsoft, gcc = ([t for t in tables if not all("~" in entry for entry in t)] for tables in (microsoft, gcc))
    if len(microsoft) != 1 or len(gcc) != 1:
        return [f"{name} ({header}): {len(microsoft)} tables in {MICROSOFT}'s ABI and {len(gcc)} in {GCC}'s; a "
                "boundary class has one, from a single chain of bases, beside at most one of a destructor alone"]
    microsoft, gcc = microsoft[0], gcc[0]
    # GCC's ABI also puts a destructor that overrides the second base's into the first table, where it is declared.
    # Declared after every other virtual, its two slots end the table, behind every slot that the host knows.
    while len(gcc) > len(microsoft) and "~" in gcc[-1] and gcc[-1].endswith(("[complete]", "[deleting]")):
        gcc = gcc[:-1]
    for slot in range(max(len(microsoft), len(gcc))):
        left = microsoft[slot] if slot < len(microsoft) else "(none)"
        right = gcc[slot] if slot < len(gcc) else "(none)"
        if left != right:
            return [f"{name} ({header}): the slot tables differ from slot {slot} (byte {8 * slot}) on: "
                    f"{MICROSOFT}'s ABI has {slots(len(microsoft))}, {GCC}'s {len(gcc)}",
                    f"    {MICROSOFT + ':':{WIDTH}} {left}", f"    {GCC + ':':{WIDTH}} {right}"]
    return []


def compare_layouts(name, header, layouts):
    microsoft, gcc = layouts[MICROSOFT].get(name), layouts[GCC].get(name)
    if microsoft is None or gcc is None:
        return [f"{name} ({header}): no layout in {MICROSOFT if microsoft is None else GCC}'s ABI"]
    faults = []
    if (microsoft.size, microsoft.align) != (gcc.size, gcc.align):
        faults.append(f"{name} ({header}): {MICROSOFT}'s ABI makes it {microsoft.size} bytes aligned to "
                      f"{microsoft.align}, {GCC}'s {gcc.size} aligned to {gcc.align}")
    for left, right in itertools.zip_longest(microsoft.fields, gcc.fields):
        if left != right:
            faults += [f"{name} ({header}): the fields differ",
                       f"    {MICROSOFT + ':':{WIDTH}} " + ("at {} {}".format(*left) if left else "(none)"),
                       f"    {GCC + ':':{WIDTH}} " + ("at {} {}".format(*right) if right else "(none)")]
            break
    return faults


@dataclass
class Verdict:
    faults: list  # lines to print; none when both ABIs agree
    classes: list  # the classes whose tables were compared
    records: list  # the records whose layouts were compared
    slot_faults: list = field(default_factory=list)  # those against the host's slot table


def check(boundary, include_folders):
    candidates = sorted(boundary.classes.keys() | boundary.declared.keys())
    with tempfile.TemporaryDirectory() as folder:
        unit_path = os.path.join(folder, "boundary.cpp")
        with open(unit_path, "w", encoding="utf-8") as unit:
            unit.write(probe_unit(boundary, include_folders))
        with ThreadPoolExecutor() as pool:
            laid_out = {abi: pool.submit(lay_out, abi, unit_path, include_folders) for abi in TARGETS}
            signatures = pool.submit(signature_faults, candidates, unit_path, include_folders).result()
            tables = {abi: laid_out[abi].result()[0] for abi in TARGETS}
            layouts = {abi: laid_out[abi].result()[1] for abi in TARGETS}

    verdict = Verdict([], [], [])
    records = dict(boundary.records)
    for name in candidates:
        header = boundary.classes.get(name) or boundary.declared[name]
        table_faults = compare_tables(name, header, tables)
        if table_faults is None and name in boundary.classes:
            verdict.faults.append(f"{name} ({header}): no table in either ABI, though the other module calls it")
        elif table_faults is None:
            records.setdefault(name, header)
            layout = layouts[MICROSOFT].get(name)
            if layout and any("vtable pointer" in what for _, what in layout.fields):
                verdict.faults.append(f"{name} ({header}): it has a table, yet the probe did not lay it out")
        else:
            verdict.classes.append(name)
            verdict.faults += table_faults + signatures[name]
    for name, header in sorted(records.items()):
        verdict.records.append(name)
        verdict.faults += compare_layouts(name, header, layouts)
    if boundary.host_slots is not None:
        table = tables[MICROSOFT].get(boundary.host_slots_class, [[]])[0]
        verdict.slot_faults = compare_host_slots(boundary.host_slots, table, declared_sizes(include_folders))
        verdict.faults += verdict.slot_faults
    return verdict


def run_real():
    verdict = check(real_boundary(), [ROOT])
    compared = f"{len(verdict.classes)} classes and {len(verdict.records)} records"
    slots_compared = f"the {len(boundary_slots())} slots of the host's slot table"
    if verdict.faults:
        print("\n".join(verdict.faults))
        if len(verdict.faults) > len(verdict.slot_faults):
            print(f"check-abi: {compared} compared; the boundary is laid out differently in {MICROSOFT}'s and "
                  f"{GCC}'s ABI")
        if verdict.slot_faults:
            print(f"check-abi: {slots_compared} compared with {HOST_SLOTS_CLASS}'s table in {MICROSOFT}'s ABI; "
                  f"{len(verdict.slot_faults)} differ")
        return 1
    print(f"check-abi: {compared} are laid out alike in {MICROSOFT}'s and {GCC}'s ABI, and {slots_compared} are "
          f"where the host has them, as it passes them")
    return 0


def boundary_slots():
    return read_host_slots()


# ---------------------------------------------------------------------------------------------------------------------
# The self-test: headers with one planted fault each, which the check must catch, and one that follows the
# convention, which it must pass.

PLANTED = {
    "IZoPlantedDestructor.h": (
        "IZoPlantedDestructor (IZoPlantedDestructor.h): the slot tables differ from slot 0 (byte 0) on",
        """
class IZoPlantedDestructor
{
public:
    virtual ~IZoPlantedDestructor() = default;
    virtual int GetValue() const = 0;
};
"""),
    "IZoPlantedRectResult.h": (
        "IZoPlantedRectResult::GetRect returns ZoRect by value",
        """
#include "core/ZoRect.h"

class IZoPlantedRectResult
{
public:
    virtual ZoRect GetRect() const = 0;

protected:
    ~IZoPlantedRectResult() = default;
};
"""),
    "IZoPlantedHolderArgument.h": (
        "IZoPlantedHolderArgument::SetText takes ZoBstr by value, which is not trivially copyable",
        """
#include "core/host/api/ZoBstr.h"

class IZoPlantedHolderArgument
{
public:
    virtual void SetText(ZoBstr text) = 0;

protected:
    ~IZoPlantedHolderArgument() = default;
};
"""),
    "IZoPlantedOverload.h": (
        "IZoPlantedOverload::Set is an overloaded virtual (2 slots)",
        """
class IZoPlantedOverload
{
public:
    virtual void Set(int value) = 0;
    virtual void Set(double value) = 0;

protected:
    ~IZoPlantedOverload() = default;
};
"""),
    "ZoPlantedTailPadding.h": (
        "ZoPlantedTailPadding (ZoPlantedTailPadding.h): Microsoft's ABI makes it 12 bytes aligned to 4, GCC's 8",
        """
struct ZoPlantedTailPaddingBase
{
    int value = 0;
    char flag = 0;
};

// GCC's ABI puts the field into the tail padding of a base that is not plain old data; Microsoft's does not.
struct ZoPlantedTailPadding : ZoPlantedTailPaddingBase
{
    char extra = 0;
};
"""),
    "IZoPlantedConverted.h": (
        None,
        """
#include "core/ZoBoundary.h"
#include "core/ZoRect.h"
#include "core/host/api/ZoBstr.h"

class IZoPlantedConverted
{
public:
    virtual void* DeletingDestructor(unsigned int flags) = 0;
    virtual ZoRect* GetRect(ZoRect* result) const = 0;
    ZoRect GetRect() const
    {
        return ZoCallReturning<ZoRect>([this](ZoRect* result) { return GetRect(result); });
    }
    virtual void SetText(const ZoBstr& text) = 0;
    virtual void Move(ZoRect rect) = 0;

protected:
    ~IZoPlantedConverted() = default;
};
"""),
}


# A window-like chain against a slot table of its own: one slot at another number, one by-value class taken by
# reference, one result that the table does not give, and one slot that the table does not have.
PLANTED_SLOTS_CLASS = "ZoPlantedSlotsDerived"
PLANTED_SLOTS = (
    """
0 ZoPlantedSlots::Move void (ZoWndPtr after)
1 ZoPlantedSlots::Show void (int command)
2 ZoPlantedSlots::Hide void ()
3 ZoPlantedSlotsDerived::Name ZoString ()
""",
    ["slot 0: void ZoPlantedSlots::Move(const ZoWndPtr &) takes argument 1, const ZoWndPtr &, by reference",
     "slot 1: bool ZoPlantedSlots::Show(int) answers bool, a result that the host's",
     "slot 2: the host's ZoPlantedSlots::Hide() -> void is at slot 3 in the headers",
     "slot 4: ZoString *ZoPlantedSlotsDerived::Name(ZoString *) const is no slot of the host's"],
    """
#include "core/text/ZoString.h"
#include "ui/window/ZoWndPtr.h"

class ZoPlantedSlots
{
public:
    virtual void Move(const ZoWndPtr& after) = 0;
    virtual bool Show(int command) = 0;
    virtual void Extra() = 0;
    virtual void Hide() = 0;

protected:
    ~ZoPlantedSlots() = default;
};

class ZoPlantedSlotsDerived : public ZoPlantedSlots
{
public:
    virtual ZoString* Name(ZoString* result) const = 0;

protected:
    ~ZoPlantedSlotsDerived() = default;
};
""")


def run_self_test():
    boundary = Boundary()
    with tempfile.TemporaryDirectory() as folder:
        for header, (_, text) in PLANTED.items():
            path = os.path.join(folder, header)
            with open(path, "w", encoding="utf-8") as planted:
                planted.write("#pragma once\n" + text)
            boundary.include(header)
            boundary.declared.update((name, header) for name in classes_in(path))
        table, expected_slot_faults, header_text = PLANTED_SLOTS
        with open(os.path.join(folder, "ZoPlantedSlots.h"), "w", encoding="utf-8") as planted:
            planted.write("#pragma once\n" + header_text)
        with open(os.path.join(folder, "planted-slots.txt"), "w", encoding="utf-8") as planted:
            planted.write(table)
        boundary.include("ZoPlantedSlots.h")
        boundary.classes[PLANTED_SLOTS_CLASS] = "ZoPlantedSlots.h"
        boundary.host_slots = read_host_slots(os.path.join(folder, "planted-slots.txt"))
        boundary.host_slots_class = PLANTED_SLOTS_CLASS
        verdict = check(boundary, [folder, ROOT])

    report = "\n".join(verdict.faults)
    print(f"check-abi self-test: what the check says of the planted headers\n{report}")
    missed = []
    for header, (expected, _) in PLANTED.items():
        name = header.removesuffix(".h")
        if expected is not None and expected not in report:
            missed.append(f"{name}: the check did not say \"{expected}\"")
        elif expected is None and (name in report or name not in verdict.classes):
            missed.append(f"{name} follows the convention, yet the check did not pass its table")
    for expected in PLANTED_SLOTS[1]:
        if not any(fault.startswith(expected) for fault in verdict.slot_faults):
            missed.append(f"the planted slot table: the check did not say \"{expected}...\"")
    if missed:
        print("\n".join(["check-abi self-test failed:"] + missed))
        return 1
    print(f"check-abi self-test: each of the {len(PLANTED) - 1} planted faults and the {len(PLANTED_SLOTS[1])} of the "
          "planted slot table were caught, and the interface that follows the convention passed")
    return 0


if __name__ == "__main__":
    if sys.argv[1:] == ["--self-test"]:
        sys.exit(run_self_test())
    if sys.argv[1:]:
        sys.exit(__doc__.strip().splitlines()[-1])
    sys.exit(run_real())
