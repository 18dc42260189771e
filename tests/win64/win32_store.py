#!/usr/bin/env python3
"""The store on Windows, under Wine: the driver saving through the Win32 file.

Each case sets up a folder, runs varnok-driver.exe (through its Wine wrapper) on it and
checks what the save told and what it left:
  cyrillic-folder  a store in a folder named in Cyrillic, made by the first save, reads
                   back in a new run; the file is where the path says
  read-only        a store the player made read-only is not replaced: told, left as it
                   was
  lock-held        another game on Windows holds the lock (LockFileEx): the save waits,
                   is told as failed and changes nothing; once let go, saves land
  damaged-copy     the first save over a damaged file keeps its original beside it as
                   Varnok.conf.damaged and mends it; no new file is left beside them
  too-large-file   a file past the size the game reads is told unreadable when the slots
                   open and when a save is made, and left as it was
  held-alone       another program holds the file open sharing it with no one: told
                   unreadable and left; once it lets go, saves land
  other-editions   a Varnok.conf the Linux game wrote (LF endings, UTF-8), as the page
                   also exports it byte for byte, loads as it is; a save into slot 1
                   leaves slot 2's bytes and the endings as they were
  media-table      the desktop's table of hostile stores (links, pipes, folders, damaged
                   files and copies, read-only files, stale locks): told and left as the
                   desktop's record says, but for what Windows does its own way
usage: win32_store.py WINE_DRIVER HOLD_LOCK_WRAPPER CASE
"""
import json
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "store"))
import store_media  # noqa: E402
from store_faults import (FAILED, KEPT, LOCK_HELD, SAVE_SLOT_1, TWO_SLOTS, contents,  # noqa: E402
                          expect, messages, put, read_slot, run, run_case)

NOT_WRITABLE = FAILED + "файл сохранений недоступен для записи" + KEPT
NOT_READ = ("Не удалось прочитать файл сохранений: это не обычный файл или он недоступен для чтения. "
            "Слоты показаны пустыми, а сам файл игра не тронет.")
SAVE_NOT_READ = FAILED + "файл сохранений не читается, и игра его не тронет" + KEPT
# The slots opened to load, then to save into slot 1.
LOAD_THEN_SAVE = "click Command7\nclick Command8\nset plname Вася\nclick Command6\nclick Command8\n"
DAMAGE = b"this line has no equals sign\n"
# What the Linux game wrote, and the page exports unchanged (tests/web checks it).
OTHER_EDITIONS = os.path.join(HERE, "..", "web", "fixtures", "Varnok.conf")


def saved(replies, status):
    expect(status == 0, f"the driver ended with status {status}")
    expect(messages(replies) == [], f"the save told {messages(replies)}")


def cyrillic_folder(driver, folder, _hold_lock):
    store = os.path.join(folder, "Профиль Игрока", "Varnok", "Varnok.conf")
    saved(*run(driver, store, "set plname Вася\n" + SAVE_SLOT_1))
    expect(os.path.isfile(store), f"no file at the path: {os.listdir(folder)}")
    expect(contents(store).startswith("[save1]\nname=Вася\n".encode()),
           f"the file holds {contents(store)!r}")
    expect(read_slot(driver, store, "save1")[0] == "Вася", "the save does not read back")


def read_only(driver, folder, _hold_lock):
    store = os.path.join(folder, "Varnok.conf")
    put(store, TWO_SLOTS)
    os.chmod(store, 0o444)
    replies, status = run(driver, store, "set plname Вася\n" + SAVE_SLOT_1)
    expect(status == 0, f"the driver ended with status {status}")
    expect(messages(replies) == [NOT_WRITABLE], f"the save told {messages(replies)}")
    expect(contents(store) == TWO_SLOTS, "the file changed")
    expect(os.stat(store).st_mode & 0o777 == 0o444, "the file's mode changed")


def lock_held(driver, folder, hold_lock):
    store = os.path.join(folder, "Varnok.conf")
    put(store, TWO_SLOTS)
    holder = subprocess.Popen([hold_lock, store + ".lock"], stdin=subprocess.PIPE, stdout=subprocess.PIPE)
    try:
        expect(holder.stdout.readline().strip() == b"held", "the other game could not take the lock")
        replies, status = run(driver, store, "set plname Вася\n" + SAVE_SLOT_1, timeout=20)
    finally:
        holder.stdin.close()
        holder.wait(timeout=20)
    expect(status == 0, f"the driver ended with status {status}")
    expect(messages(replies) == [LOCK_HELD], f"the save told {messages(replies)}")
    expect(contents(store) == TWO_SLOTS, "the file changed")
    saved(*run(driver, store, "set plname Вася\n" + SAVE_SLOT_1))
    expect(read_slot(driver, store, "save1")[0] == "Вася", "the save once let go does not read back")


def damaged_copy(driver, folder, _hold_lock):
    store = os.path.join(folder, "Varnok.conf")
    original = DAMAGE + TWO_SLOTS
    put(store, original)
    put(store + ".damaged", b"an older copy")
    saved(*run(driver, store, "set plname Вася\n" + SAVE_SLOT_1))
    expect(contents(store + ".damaged") == original, "the copy is not the original")
    expect(DAMAGE not in contents(store), "the file was not mended")
    expect(read_slot(driver, store, "save2")[0] == "Other", "slot 2 does not read as before")
    left = sorted(os.listdir(folder))
    expect(left == ["Varnok.conf", "Varnok.conf.damaged", "Varnok.conf.lock"], f"left beside it: {left}")


def too_large_file(driver, folder, _hold_lock):
    store = os.path.join(folder, "Varnok.conf")
    before = TWO_SLOTS + b"; " + b"x" * (1 << 20) + b"\n"
    put(store, before)
    replies, status = run(driver, store, LOAD_THEN_SAVE + "get plname\n")
    expect(status == 0, f"the driver ended with status {status}")
    expect(messages(replies) == [NOT_READ, NOT_READ, SAVE_NOT_READ], f"the save told {messages(replies)}")
    expect(replies[-1].get("text") == "Вася", "the fighter in play was lost")
    expect(contents(store) == before, "the file changed")


def held_alone(driver, folder, hold_lock):
    store = os.path.join(folder, "Varnok.conf")
    put(store, TWO_SLOTS)
    holder = subprocess.Popen([hold_lock, store, "alone"], stdin=subprocess.PIPE, stdout=subprocess.PIPE)
    try:
        expect(holder.stdout.readline().strip() == b"held", "the other program could not open the file")
        replies, status = run(driver, store, LOAD_THEN_SAVE)
    finally:
        holder.stdin.close()
        holder.wait(timeout=20)
    expect(status == 0, f"the driver ended with status {status}")
    expect(messages(replies) == [NOT_READ, NOT_READ, SAVE_NOT_READ], f"the save told {messages(replies)}")
    expect(contents(store) == TWO_SLOTS, "the file changed")
    saved(*run(driver, store, "set plname Вася\n" + SAVE_SLOT_1))
    expect(read_slot(driver, store, "save1")[0] == "Вася", "the save once let go does not read back")


def slot_2_bytes(data):
    start = data.index(b"[save2]")
    end = data.find(b"\n[", start)
    return data[start:] if end < 0 else data[start:end + 1]


def other_editions(driver, folder, _hold_lock):
    store = os.path.join(folder, "Varnok.conf")
    before = contents(OTHER_EDITIONS)
    expect(b"\r" not in before and b"\n" in before, "the fixture is not the Linux game's text")
    put(store, before)
    replies, status = run(driver, store, "click Command7\nclick Command9\n"
                          + "".join(f"get {name}\n" for name in ("plname", "str", "money", "kill")))
    expect(status == 0 and messages(replies) == [], f"loading told {messages(replies)}, status {status}")
    loaded = [r.get("text") for r in replies[-4:]]
    expect(loaded == ["Добрыня", "12", "1234", "7"], f"slot 2 loads as {loaded}")
    saved(*run(driver, store, "set plname Вася\n" + SAVE_SLOT_1))
    after = contents(store)
    expect(b"\r" not in after, "the save wrote CR LF endings")
    expect(slot_2_bytes(after).rstrip(b"\n") == slot_2_bytes(before).rstrip(b"\n"), "slot 2's bytes changed")
    expect(read_slot(driver, store, "save1")[0] == "Вася", "the save does not read back")


# Where Windows keeps the store its own way, by design:
# - no Unix permission bits: what Wine gives a new file is its umask's, so bits are not
#   compared;
# - the lock file stays beside the store (one removed while another game opens it would
#   be refused to that game);
# - a Linux game's leftover (".NAME.PID.tmp") is no Windows game's, and left alone;
# - a link that points at nothing cannot be followed through the Win32 API (under Wine
#   it is not even seen): refused and left, where the desktop makes the file it names.
REFUSED = json.dumps({"event": "message", "text": NOT_WRITABLE}, ensure_ascii=False, separators=(",", ":"))
DANGLING_LINK = {"status": 0,
                 "replies": ['{"ok":true}'] * 3 + [REFUSED] + ['{"ok":true}'] * 3 + [REFUSED, '{"ok":true}']
                 + ['{"value":null}'] * 3,
                 "folder": {"Varnok.conf": {"type": "link", "to": "not/yet/there.conf"}}}
LEFT_ALONE = {"a stale lock and leftovers": ".Varnok.conf.99999999.tmp"}


def as_windows_keeps(name, case):
    folder = {}
    for path, entry in case["folder"].items():
        if path == LEFT_ALONE.get(name) or (path.endswith(".lock") and entry.get("type") == "file"
                                            and entry.get("size") == 0):
            continue
        folder[path] = {key: value for key, value in entry.items() if key != "mode"}
    return {"status": case["status"], "replies": case["replies"], "folder": folder}


def media_table(driver, _folder, _hold_lock):
    with open(os.path.join(HERE, "..", "store", "store_media_record.json"), encoding="utf-8") as f:
        record = json.load(f)
    record["a dangling link"] = DANGLING_LINK
    ours = store_media.run_all(driver)
    found = store_media.differences({name: as_windows_keeps(name, case) for name, case in ours.items()},
                                    {name: as_windows_keeps("", case) for name, case in record.items()},
                                    "Windows", "the desktop's record")
    expect(not found, "\n".join(found))


CASES = {"cyrillic-folder": cyrillic_folder, "read-only": read_only, "lock-held": lock_held,
         "damaged-copy": damaged_copy, "too-large-file": too_large_file, "held-alone": held_alone,
         "other-editions": other_editions, "media-table": media_table}


def main(argv):
    if len(argv) != 4 or argv[3] not in CASES:
        print(__doc__, file=sys.stderr)
        return 2
    driver, hold_lock, case = os.path.abspath(argv[1]), os.path.abspath(argv[2]), argv[3]
    return run_case(case, CASES[case], driver, hold_lock)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
