#!/usr/bin/env python3
"""A slip in a data file stops the table generator with the file, the line and what is wrong,
rather than reaching a parent as a wrong reading, count or mark.

    generator_refusals.py GENERATE_CHARDATA_PY UNICODE_DIR DATA_DIR

Each case copies DATA_DIR, changes one file and expects generate() to refuse it; the last cases
leave a character's stroke count out of Unihan instead. Unihan is read once for all of them.
"""

import importlib
import shutil
import sys
import tempfile
from pathlib import Path

# (what goes wrong, file, line to find or None to append, its replacement, part of the message)
CASES = (
    ("a gloss without its gender", "glosses.txt", "秀\t女\t", "秀\t", "3 TAB-separated fields"),
    ("a gender that is none of the three", "glosses.txt", "秀\t女\t", "秀\t女男\t",
     "is none of 女 男 中"),
    ("a name reading shown anyway", "namereadings.txt", "朝\tzhāo", "朝\tcháo",
     "settles nothing"),
    ("a name reading for no name character", "namereadings.txt", None, "长\tcháng",
     "neither glosses.txt nor namecharacters.txt"),
    ("a name reading Unihan does not give", "namereadings.txt", "朝\tzhāo", "朝\tzhōu",
     "Unihan does not read 朝 as zhōu"),
    ("a counted form the rule picks anyway", "kangxiforms.txt", "征\t征\t", "静\t靜\t",
     "settles nothing"),
    ("a counted form of another character", "kangxiforms.txt", "征\t征\t", "征\t鐘\t",
     "gives 鐘 as no form of 征"),
    ("a homophone tier that is none", "homophones.txt", "无知\twú zhī\t辱骂\t近音",
     "无知\twú zhī\t辱骂\t灰", "tier '灰' is none of"),
    ("a surname form its characters count as already", "surnames.txt", None,
     "钟\tzhōng\t鍾", "counts as 钟 does already"),
)

# Every character Unihan has a reading for has a stroke count too, so a character without one is
# made by leaving its kTotalStrokes out of what the generator reads.
# (what goes wrong, the character left uncounted, a list of reviewed names given beside the data
# or None, the file the refusal names, part of the message)
UNCOUNTED_CASES = (
    ("a pool character without today's strokes", "秀", None, "glosses.txt",
     "no stroke count (kTotalStrokes) for 秀"),
    ("a reviewed name's character without today's strokes", "霂", "霂雨\t中\t细雨\n",
     "reviewed.txt", "no stroke count (kTotalStrokes) for 霂"),
)


def load_generator(path, uncounted):
    """The generator, reading Unihan once for every case, without a stroke count for the
    characters the set `uncounted` holds at the time."""
    sys.dont_write_bytecode = True  # no cache beside the generator in the source tree
    sys.path.insert(0, str(Path(path).parent))
    module = importlib.import_module(Path(path).stem)
    read = module.unihan_fields
    cache = {}

    def unihan_fields(path, wanted):
        key = (str(path), tuple(wanted))
        if key not in cache:
            cache[key] = read(path, wanted)
        fields = {name: dict(values) for name, values in cache[key].items()}
        for character in uncounted:
            fields.get("kTotalStrokes", {}).pop(ord(character), None)
        return fields

    module.unihan_fields = unihan_fields
    return module


def refused(generator, what, run, name, message):
    """0 when run() stops with a DataError naming `name` and saying `message`, else 1."""
    try:
        run()
        print(f"FAIL {what}: accepted")
        return 1
    except generator.DataError as error:
        if message not in str(error) or f"{name}:" not in str(error):
            print(f"FAIL {what}: refused with {error}")
            return 1
        print(f"PASS {what}: {error}")
        return 0


def main(argv):
    if len(argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    uncounted = set()
    generator = load_generator(argv[1], uncounted)
    unicode_dir, data_dir = Path(argv[2]), Path(argv[3])
    failures = 0
    with tempfile.TemporaryDirectory() as scratch:
        copy = Path(scratch) / "data"
        shutil.copytree(data_dir, copy)
        generator.generate(unicode_dir, copy)  # the data as it is passes
        for what, name, line, replacement, message in CASES:
            path = copy / name
            original = path.read_text(encoding="utf-8")
            if line is None:
                changed = original.rstrip("\n") + "\n" + replacement + "\n"
            else:
                found = "\n" + line
                if found not in original:
                    print(f"FAIL {what}: {name} has no line starting {line!r}")
                    failures += 1
                    continue
                changed = original.replace(found, "\n" + replacement, 1)
            path.write_text(changed, encoding="utf-8")
            failures += refused(generator, what, lambda: generator.generate(unicode_dir, copy),
                                name, message)
            path.write_text(original, encoding="utf-8")

        for what, character, names, name, message in UNCOUNTED_CASES:
            name_lists = []
            if names is not None:
                name_lists.append(Path(scratch) / name)
                name_lists[0].write_text(names, encoding="utf-8")
            uncounted.add(character)
            failures += refused(generator, what,
                                lambda: generator.generate(unicode_dir, copy, name_lists),
                                name, message)
            uncounted.clear()
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
