#!/usr/bin/env python3
"""Every text of src/ is translated in every language, with the markers of its English source;
and so are the menu entry's and the metainfo's texts. Each language keeps its fixed words in
translations/glossary_<language>.md, and no translation uses a variant the glossary rules out.

The committed .ts files are first brought up to date in a scratch copy with the build's own lupdate
call, so a text added to the code but not yet to the .ts files is named too. Usage:
check_translations.py LUPDATE SOURCE_DIR DESKTOP_FILE METAINFO_FILE TS_FILE... -- LUPDATE_OPTION...
"""

import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

# Qt's markers: %1 to %99, %n for plurals, %L1 for a number in the locale's digits.
MARKER = re.compile(r"%(?:L?\d{1,2}|n)")


def Problems(ts_path):
    """Yields one line for each entry that is unfinished or loses what its source holds."""
    root = ET.parse(ts_path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            where = f"{name}: \"{source}\""
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "missing"
            forms = [f.text or "" for f in translation.iter("numerusform")] if (
                translation is not None) else []
            texts = forms if forms else [translation.text or "" if translation is not None else ""]
            if kind in ("unfinished", "missing") or any(not t for t in texts):
                yield f"{where}: not translated"
                continue
            if kind in ("vanished", "obsolete"):
                continue
            for text in texts:
                if sorted(set(MARKER.findall(source))) != sorted(set(MARKER.findall(text))):
                    yield (f"{where}: the translation \"{text}\" has the markers "
                           f"{sorted(set(MARKER.findall(text)))}, its source "
                           f"{sorted(set(MARKER.findall(source)))}")
                # Messages are put together from parts: the blanks at their ends join them.
                if source[:1] == " " and text[:1] != " " or source[-1:] == " " and text[-1:] != " ":
                    yield f"{where}: the translation \"{text}\" loses a blank at an end"


def GlossaryProblems(ts_path, glossary_path):
    """Yields one line for each translation that holds a variant the glossary's table rules out
    (the backquoted words of each row's last column)."""
    try:
        rows = [line for line in open(glossary_path, encoding="utf-8") if line.startswith("|")]
    except FileNotFoundError:
        yield f"no glossary {glossary_path}: list the language's fixed words there"
        return
    banned = []
    for row in rows:
        cells = row.strip().strip("|").split("|")
        banned += re.findall(r"`([^`]+)`", cells[-1])
    if not banned:
        yield f"{glossary_path}: no table with ruled-out variants in its last column"
    for context in ET.parse(ts_path).getroot().iter("context"):
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None:
                continue
            forms = [f.text or "" for f in translation.iter("numerusform")] or [
                translation.text or ""]
            for text in forms:
                for word in banned:
                    if word in text:
                        yield (f"{context.findtext('name')}: \"{message.findtext('source')}\": "
                               f"\"{word}\" is ruled out by the glossary: \"{text}\"")


# The menu entry's keys that a desktop shows in the user's language.
DESKTOP_KEYS = ("Name", "GenericName", "Comment", "Keywords")
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"


def DesktopProblems(path, languages):
    group, keys = None, {}
    for line in open(path, encoding="utf-8"):
        line = line.strip()
        if line.startswith("["):
            group = line
        elif "=" in line and group is not None:
            keys.setdefault(group, set()).add(line.split("=", 1)[0])
    for group, names in keys.items():
        for key in DESKTOP_KEYS:
            if key not in names:
                continue
            for language in languages:
                if f"{key}[{language}]" not in names:
                    yield f"{group} {key}: no {key}[{language}]"


def MetainfoProblems(path, languages):
    root = ET.parse(path).getroot()
    english = [e for e in root.iter("summary") if XML_LANG not in e.attrib]
    paragraphs = [e for e in root.find("description") if XML_LANG not in e.attrib]
    for language in languages:
        summaries = [e for e in root.iter("summary") if e.get(XML_LANG) == language]
        if len(summaries) != len(english):
            yield f"summary: no translation to {language}"
        translated = [e for e in root.find("description") if e.get(XML_LANG) == language]
        if len(translated) != len(paragraphs):
            yield (f"description: {len(translated)} paragraphs in {language}, "
                   f"{len(paragraphs)} in English")


def main(argv):
    split = argv.index("--")
    if split < 6:
        print("no .ts files given")
        return 1
    lupdate, source_dir = argv[1], argv[2]
    desktop, metainfo, ts_files = argv[3], argv[4], argv[5:split]
    options = argv[split + 1:]
    failures = 0
    with tempfile.TemporaryDirectory() as scratch:
        copies = []
        for ts in ts_files:
            copy = f"{scratch}/{ts.rsplit('/', 1)[-1]}"
            shutil.copy(ts, copy)
            copies.append(copy)
        run = subprocess.run([lupdate, *options, source_dir, "-ts", *copies], check=True,
                             stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        # Each of lupdate's complaints is a text found under the wrong context (a class without
        # Q_OBJECT translates as "QObject" at run time) or not found at all.
        for line in run.stderr.splitlines():
            if line.strip():
                print(f"lupdate: {line}")
                failures += 1
        for copy in copies:
            language = ET.parse(copy).getroot().get("language")
            count = sum(1 for _ in ET.parse(copy).getroot().iter("message"))
            problems = list(Problems(copy))
            for line in problems:
                print(f"{copy.rsplit('/', 1)[-1]} ({language}): {line}")
            print(f"{copy.rsplit('/', 1)[-1]}: {count} texts, {len(problems)} to be done")
            if count == 0:
                print("  no texts found: lupdate found nothing in the sources")
                failures += 1
            failures += len(problems)
    languages = [ET.parse(ts).getroot().get("language") for ts in ts_files]
    for ts, language in zip(ts_files, languages):
        glossary = f"{ts.rsplit('/', 1)[0]}/glossary_{language}.md"
        for problem in GlossaryProblems(ts, glossary):
            print(f"glossary ({language}): {problem}")
            failures += 1
    for problem in [*DesktopProblems(desktop, languages), *MetainfoProblems(metainfo, languages)]:
        print(f"packaging: {problem}")
        failures += 1
    if failures:
        print(f"{failures} entries to finish: build the target update_translations, translate "
              "them in translations/*.ts (Qt Linguist, or by hand) and drop type=\"unfinished\"")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
