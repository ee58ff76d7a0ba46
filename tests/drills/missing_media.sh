#!/usr/bin/env bash
# Drill: the program installed without its SOUNDS or PICTURES folder (or both) still
# starts, shows its windows and ends cleanly, says which folder is missing, and
# writes nothing into the program's folder.
#   missing_media.sh BIN_DIR
set -u
bin=$1
for missing in SOUNDS PICTURES "SOUNDS PICTURES"; do
  work=$(mktemp -d)
  cp "$bin/quarvesk" "$bin/aliens.txt" "$bin/SOLARSYS.TXT" "$bin/MESSAGE.TXT" "$work/"
  for folder in SOUNDS PICTURES; do
    case " $missing " in *" $folder "*) ;; *) cp -r "$bin/$folder" "$work/" ;; esac
  done
  before=$(cd "$work" && find . -type f -exec md5sum {} + | sort)
  QUARVESK_HOME="$work-home" timeout 60 "$work/quarvesk" --quit-after-start /FAST >"$work.out" 2>&1
  rc=$?
  after=$(cd "$work" && find . -type f -exec md5sum {} + | sort)
  if [ $rc -ne 0 ]; then echo "without $missing the program ended with $rc"; cat "$work.out"; exit 1; fi
  if [ "$before" != "$after" ]; then echo "without $missing the program's folder changed"; exit 1; fi
  for folder in SOUNDS PICTURES; do
    told=0
    grep -q "folder $work/$folder/ is missing" "$work.out" && told=1
    case " $missing " in *" $folder "*) want=1 ;; *) want=0 ;; esac
    if [ $told -ne $want ]; then echo "without $missing: told of a missing $folder: $told"; cat "$work.out"; exit 1; fi
  done
  rm -rf "$work" "$work-home" "$work.out"
done
echo "the program starts without SOUNDS, without PICTURES and without both"
