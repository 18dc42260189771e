#!/usr/bin/env python3
"""The driver's store on hostile stores: what it tells and leaves, kept as a record.

Each case makes a folder (links, damaged files and copies, pipes, read-only files, stale
locks), runs the driver's saves on it, and takes down the replies, the exit status and
every entry the folder then holds: its name, type, permission bits, link target and
bytes. The desktop's driver writes the record; the driver built to WebAssembly, run under
node, must then tell and leave exactly the same, byte for byte and bit for bit.
usage: store_media.py record DRIVER RECORD
       store_media.py check DRIVER RECORD     (fails on any difference from the record)
       store_media.py compare DRIVER OTHER_DRIVER
"""
import hashlib
import json
import os
import subprocess
import sys
import tempfile

TWO_SLOTS = (b"[save1]\nname=Old\nstr=3\nhea1=10\nhea2=10\nheals=10\nexp=0\nkill=0\nmoney=200\n\n"
             b"[save2]\nname=Other\nstr=4\nhea1=10\nhea2=10\nheals=10\nexp=0\nkill=0\nmoney=100\n")
# Slot 2 as a hand might have left it, and a line a save mends once it is copied.
HAND_EDITED = (b"; kept by hand\r\n[save2]\r\nname=\\xd800 Second\r\nkill=a, \\0\r\n"
               b"money=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\0\\x5)\r\nstr = \"  7\"  \r\n")
DAMAGE = b"this line has no equals sign\n"
SAVE_BOTH = ("set plname Вася\nset money -5\nclick Command6\nclick Command8\n"
             "set plname Петя\nclick Command6\nclick Command9\n"
             "store save1 name\nstore save2 name\nstore save1 money\n")
LOAD_2_SAVE_1 = "click Command7\nclick Command9\nclick Command6\nclick Command8\nstore save1 str\n"


def put(path, data, mode=None):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)
    if mode is not None:
        os.chmod(path, mode)


# Each case: (name, set-up of the folder, the store's path in it, the script).
def fresh(folder):
    pass


def private_store(folder):
    put(os.path.join(folder, "Varnok.conf"), TWO_SLOTS, 0o600)


def damaged_group_readable(folder):
    put(os.path.join(folder, "Varnok.conf"), DAMAGE + TWO_SLOTS, 0o640)
    put(os.path.join(folder, "Varnok.conf.damaged"), b"an older copy", 0o600)


def hand_edited(folder):
    put(os.path.join(folder, "Varnok.conf"), b"[save1]\r\nname=Old\r\n\r\n" + HAND_EDITED, 0o644)


def link_to_file(folder):
    put(os.path.join(folder, "real", "store.conf"), DAMAGE + TWO_SLOTS, 0o600)
    os.symlink("real/store.conf", os.path.join(folder, "Varnok.conf"))


def dangling_link(folder):
    os.symlink("not/yet/there.conf", os.path.join(folder, "Varnok.conf"))


def folder_link(folder):
    put(os.path.join(folder, "A", "Varnok.conf"), DAMAGE + TWO_SLOTS, 0o600)
    put(os.path.join(folder, "B", "Varnok.conf"), b"[save2]\nname=Only in B\n", 0o600)
    os.symlink("A", os.path.join(folder, "L"))


def link_to_folder(folder):
    os.mkdir(os.path.join(folder, "elsewhere"))
    os.symlink("elsewhere", os.path.join(folder, "Varnok.conf"))


def pipe(folder):
    os.mkfifo(os.path.join(folder, "Varnok.conf"), 0o600)


def folder_in_place(folder):
    os.mkdir(os.path.join(folder, "Varnok.conf"))


def read_only(folder):
    put(os.path.join(folder, "Varnok.conf"), DAMAGE + TWO_SLOTS, 0o444)


def copy_blocked(folder):
    put(os.path.join(folder, "Varnok.conf"), TWO_SLOTS + DAMAGE, 0o600)
    os.mkdir(os.path.join(folder, "Varnok.conf.damaged"))


def lock_is_pipe(folder):
    put(os.path.join(folder, "Varnok.conf"), TWO_SLOTS, 0o600)
    os.mkfifo(os.path.join(folder, "Varnok.conf.lock"), 0o600)


def stale_lock_and_leftovers(folder):
    put(os.path.join(folder, "Varnok.conf"), TWO_SLOTS, 0o600)
    put(os.path.join(folder, "Varnok.conf.lock"), b"")
    # Left by games that are gone (no process has such a number), and a name not the game's.
    put(os.path.join(folder, ".Varnok.conf.99999999.tmp"), b"half a save")
    put(os.path.join(folder, ".Varnok.conf.x.tmp"), b"not the game's")


def too_large(folder):
    put(os.path.join(folder, "Varnok.conf"), TWO_SLOTS.replace(b"name=Other", b"name=" + b"x" * 600000), 0o600)


def folder_blocked(folder):
    put(os.path.join(folder, "blocker"), b"a file where the store's folder should be")


CASES = [
    ("fresh, folders made", fresh, "sub/Varnok/Varnok.conf", SAVE_BOTH),
    ("a private store", private_store, "Varnok.conf", SAVE_BOTH),
    ("damaged, group-readable, an older copy", damaged_group_readable, "Varnok.conf", SAVE_BOTH),
    ("slot 2 edited by hand", hand_edited, "Varnok.conf", SAVE_BOTH),
    ("a link to a damaged file", link_to_file, "Varnok.conf", SAVE_BOTH),
    ("a dangling link", dangling_link, "Varnok.conf", SAVE_BOTH),
    ("a folder link", folder_link, "L/Varnok.conf", SAVE_BOTH),
    ("a link to a folder", link_to_folder, "Varnok.conf", SAVE_BOTH),
    ("a pipe", pipe, "Varnok.conf", SAVE_BOTH),
    ("a folder in its place", folder_in_place, "Varnok.conf", SAVE_BOTH),
    ("made read-only", read_only, "Varnok.conf", SAVE_BOTH),
    ("no place for the damaged copy", copy_blocked, "Varnok.conf", SAVE_BOTH),
    ("a pipe where the lock goes", lock_is_pipe, "Varnok.conf", SAVE_BOTH),
    ("a stale lock and leftovers", stale_lock_and_leftovers, "Varnok.conf", SAVE_BOTH),
    ("a save past the size limit", too_large, "Varnok.conf", LOAD_2_SAVE_1),
    ("the folder cannot be made", folder_blocked, "blocker/Varnok.conf", SAVE_BOTH),
]


def entries(folder):
    """Every entry under `folder`, as the record holds it."""
    found = {}
    for top, folders, files in os.walk(folder):
        for name in sorted(folders + files):
            path = os.path.join(top, name)
            info = os.lstat(path)
            entry = {"mode": oct(info.st_mode & 0o7777)}
            if os.path.islink(path):
                entry.update(type="link", to=os.readlink(path))
            elif os.path.isdir(path):
                entry.update(type="folder")
            elif os.path.isfile(path):
                with open(path, "rb") as f:
                    data = f.read()
                entry.update(type="file", size=len(data))
                if len(data) <= 4096:
                    entry["bytes"] = data.decode("utf-8", errors="backslashreplace")
                else:
                    entry["sha256"] = hashlib.sha256(data).hexdigest()
            else:
                entry.update(type="other")
            found[os.path.relpath(path, folder)] = entry
        folders[:] = [f for f in folders if not os.path.islink(os.path.join(top, f))]
    return found


def run_case(driver, setup, store, script):
    with tempfile.TemporaryDirectory() as folder:
        setup(folder)
        done = subprocess.run([driver, "--store", os.path.join(folder, store)], input=script.encode("utf-8"),
                              capture_output=True, timeout=60)
        return {"status": done.returncode, "replies": done.stdout.decode("utf-8").splitlines(),
                "folder": entries(folder)}


def run_all(driver):
    os.umask(0o022)  # new files' bits as a player's usual umask makes them
    return {name: run_case(driver, setup, store, script) for name, setup, store, script in CASES}


def differences(ours, theirs, ours_name, theirs_name):
    found = []
    for name in ours:
        if ours[name] != theirs.get(name):
            found.append(f"{name}:\n  {ours_name}: {json.dumps(ours[name], ensure_ascii=False)}\n"
                         f"  {theirs_name}: {json.dumps(theirs.get(name), ensure_ascii=False)}")
    found += [f"{name}: only in {theirs_name}" for name in theirs if name not in ours]
    return found


def main(argv):
    if len(argv) != 4 or argv[1] not in ("record", "check", "compare"):
        print(__doc__, file=sys.stderr)
        return 2
    mode, driver, other = argv[1], os.path.abspath(argv[2]), argv[3]
    ours = run_all(driver)
    if mode == "record":
        with open(other, "w", encoding="utf-8") as f:
            json.dump(ours, f, ensure_ascii=False, indent=1, sort_keys=True)
            f.write("\n")
        return 0
    if mode == "check":
        with open(other, encoding="utf-8") as f:
            theirs = json.load(f)
        theirs_name = "the record"
    else:
        theirs, theirs_name = run_all(os.path.abspath(other)), other
    found = differences(ours, theirs, driver, theirs_name)
    for difference in found:
        print(f"DIFFERS: {difference}")
    print(f"{len(CASES)} hostile stores: " + (f"{len(found)} differ" if found else "the same files, bits and outcomes"))
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
