#!/usr/bin/env python3
"""Writes the ten language files (Localization/<Language>.json) from the translators' tables.

Each table line is `key(s) | English | German | Portuguese | Russian | Spanish | Indonesian | French |
Polish | Turkish | Italian`. A key may hold a range such as `showers.stall[1-4].name`: one key per number,
with `#` in the texts standing for the number. Several keys separated by commas share the texts.
Run it after editing a table; it checks that every line has ten texts and that every translation keeps
the English text's format markers. With --check it writes nothing and fails when a language file is not
what the tables make (a file edited by hand, whose edit the next run would lose).
"""
import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, ".."))
LANGUAGES = ["English", "German", "Portuguese", "Russian", "Spanish", "Indonesian", "French", "Polish",
             "Turkish", "Italian"]
TABLES = ["texts_code.txt", "texts_game.txt"]
RANGE = re.compile(r"\[(\d+)-(\d+)\]")
MARKER = re.compile(r"(?<!\{)\{\d+(?::[A-Za-z]\d*)?\}(?!\})")


def expand(key):
    m = RANGE.search(key)
    if not m:
        return [(key, None)]
    return [(key[:m.start()] + str(n) + key[m.end():], n) for n in range(int(m.group(1)), int(m.group(2)) + 1)]


def resized(keys, ranges):
    """Keys whose range counts the prison's sectors or blocks, stretched to the prison's count."""
    def stretch(pattern):
        m = RANGE.search(pattern)
        if m and pattern[:m.start()] in ranges:
            return "%s[%s-%d]%s" % (pattern[:m.start()], m.group(1), ranges[pattern[:m.start()]], pattern[m.end():])
        return pattern
    return ",".join(stretch(p.strip()) for p in keys.split(","))


def table_lines(ranges, extra):
    """(where, line) of the tables, then the extra lines; a key the extra lines give is theirs."""
    own = set()
    for line in extra:
        for pattern in line.split("|")[0].split(","):
            own.update(key for key, _ in expand(pattern.strip()))
    for table in TABLES:
        with open(os.path.join(HERE, table), encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                line = line.strip()
                if not line or line.startswith("#"):
                    continue
                keys, rest = line.split("|", 1)
                keys = resized(keys.strip(), ranges)
                kept = [p for p in keys.split(",")
                        if not any(key in own for key, _ in expand(p.strip()))]
                if kept:
                    yield "%s:%d" % (table, number), ", ".join(p.strip() for p in kept) + " | " + rest
    for number, line in enumerate(extra, 1):
        yield "extra:%d" % number, line


def write_languages(out=OUT, ranges=None, extra=(), check=False):
    """Writes (or with check compares) the language files in out. ranges stretches a key range to a
    prison's count (prefix before the range -> its last number); extra lines are added, and their keys
    replace the tables' ones."""
    values = {language: [] for language in LANGUAGES}
    seen = set()
    errors = []
    for where, line in table_lines(ranges or {}, list(extra)):
        parts = [p.strip() for p in line.split("|")]
        keys, texts = parts[0], parts[1:]
        if len(texts) != len(LANGUAGES) or any(not t for t in texts):
            errors.append("%s: %d texts, %d wanted" % (where, len(texts), len(LANGUAGES)))
            continue
        markers = sorted(MARKER.findall(texts[0]))
        for language, text in zip(LANGUAGES, texts):
            if sorted(MARKER.findall(text)) != markers:
                errors.append("%s: %s loses the format markers %s" % (where, language, markers))
        for pattern in keys.split(","):
            for key, n in expand(pattern.strip()):
                if key != key.lower():
                    errors.append("%s: key %s is not lower case" % (where, key))
                if key in seen:
                    errors.append("%s: key %s is repeated" % (where, key))
                seen.add(key)
                for language, text in zip(LANGUAGES, texts):
                    shown = text.replace("#", str(n)) if n is not None else text
                    values[language].append({"Key": key, "Value": shown})
    if errors:
        print("\n".join(errors), file=sys.stderr)
        return 1
    stale = []
    os.makedirs(out, exist_ok=True)
    for language in LANGUAGES:
        path = os.path.join(out, language + ".json")
        text = json.dumps({"Values": values[language]}, ensure_ascii=False, indent=1) + "\n"
        if check:
            try:
                with open(path, encoding="utf-8") as f:
                    same = f.read() == text
            except OSError:
                same = False
            if not same:
                stale.append(language + ".json")
            continue
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
    if stale:
        print("not what the tables make (edit the tables and run this script): " + ", ".join(stale),
              file=sys.stderr)
        return 1
    print("%d keys in %d languages" % (len(seen), len(LANGUAGES)))
    return 0


def main():
    return write_languages(check="--check" in sys.argv[1:])


if __name__ == "__main__":
    sys.exit(main())
