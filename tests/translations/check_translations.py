#!/usr/bin/env python3
"""Every text of src/ is translated in every language, with the markers of its English source.

The committed .ts files are first brought up to date in a scratch copy with the build's own lupdate
call, so a text added to the code but not yet to the .ts files is named too. Usage:
check_translations.py LUPDATE SOURCE_DIR TS_FILE... -- LUPDATE_OPTION...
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


def main(argv):
    split = argv.index("--")
    if split < 4:
        print("no .ts files given")
        return 1
    lupdate, source_dir, ts_files = argv[1], argv[2], argv[3:split]
    options = argv[split + 1:]
    failures = 0
    with tempfile.TemporaryDirectory() as scratch:
        copies = []
        for ts in ts_files:
            copy = f"{scratch}/{ts.rsplit('/', 1)[-1]}"
            shutil.copy(ts, copy)
            copies.append(copy)
        subprocess.run([lupdate, *options, source_dir, "-ts", *copies], check=True,
                       stdout=subprocess.DEVNULL)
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
    if failures:
        print(f"{failures} entries to finish: build the target update_translations, translate "
              "them in translations/*.ts (Qt Linguist, or by hand) and drop type=\"unfinished\"")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
