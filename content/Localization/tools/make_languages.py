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


def main():
    values = {language: [] for language in LANGUAGES}
    seen = set()
    errors = []
    for table in TABLES:
        with open(os.path.join(HERE, table), encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                line = line.strip()
                if not line or line.startswith("#"):
                    continue
                parts = [p.strip() for p in line.split("|")]
                keys, texts = parts[0], parts[1:]
                where = "%s:%d" % (table, number)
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
    check = "--check" in sys.argv[1:]
    stale = []
    for language in LANGUAGES:
        path = os.path.join(OUT, language + ".json")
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


if __name__ == "__main__":
    sys.exit(main())
