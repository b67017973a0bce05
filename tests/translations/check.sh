#!/usr/bin/env bash
# Every text marked in the code is translated in every language: lupdate reads
# the code into a copy of each language's file, and an entry it leaves
# unfinished (a text not translated, or marked since the file was last
# updated) fails the check, named with its language.
set -euo pipefail
src="$1"
lupdate=/usr/lib/qt6/bin/lupdate
[ -x "$lupdate" ] || lupdate="$(command -v lupdate)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
failed=0
for ts in "$src"/translations/zibble_*.ts; do
  name="$(basename "$ts")"
  cp "$ts" "$tmp/$name"
  (cd "$src" && "$lupdate" -silent -locations none -no-obsolete -extensions cpp,h \
     -tr-function-alias translate+=Tr,translate+=QTr src -ts "$tmp/$name")
  python3 - "$tmp/$name" "$name" <<'PY' || failed=1
import sys, xml.etree.ElementTree as ET
path, name = sys.argv[1], sys.argv[2]
root = ET.parse(path).getroot()
missing, total = [], 0
for context in root.iter("context"):
    for message in context.iter("message"):
        total += 1
        tr = message.find("translation")
        forms = tr.findall("numerusform") if tr is not None else []
        empty = tr is None or (not (tr.text or "").strip() and not any((f.text or "").strip() for f in forms))
        if empty or tr.get("type") == "unfinished":
            missing.append(f"{context.findtext('name')}: {message.findtext('source')!r}")
if total == 0:
    print(f"translations FAILED: {name} has no texts")
    sys.exit(1)
if missing:
    print(f"translations FAILED: {name}: {len(missing)} of {total} texts not translated:\n   " + "\n   ".join(missing))
    sys.exit(1)
print(f"   {name}: all {total} texts translated")
PY
done
# Each language's help has the English help's pages, by the same numbers: the
# windows open their page by its number.
topics() { grep '^@topic ' "$1" | awk '{ print $2 }'; }
for ts in "$src"/translations/zibble_*.ts; do
  lang="$(basename "$ts" .ts)"; lang="${lang#zibble_}"
  help="$src/resources/media/zibble.$lang.hlp"
  if [ ! -s "$help" ]; then
    echo "translations FAILED: no help in $lang (resources/media/zibble.$lang.hlp)"; failed=1
  elif [ "$(topics "$help")" != "$(topics "$src/resources/media/zibble.hlp")" ]; then
    echo "translations FAILED: zibble.$lang.hlp's pages are not the English help's: $(topics "$help" | tr '\n' ' ')"; failed=1
  else
    echo "   zibble.$lang.hlp: the English help's $(topics "$help" | wc -l) pages"
  fi
done
[ "$failed" -eq 0 ] && echo "translations passed"
exit "$failed"
