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
usage: win32_store.py WINE_DRIVER HOLD_LOCK_WRAPPER CASE
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "store"))
from store_faults import (FAILED, KEPT, LOCK_HELD, SAVE_SLOT_1, TWO_SLOTS, contents,  # noqa: E402
                          expect, messages, put, read_slot, run, run_case)

NOT_WRITABLE = FAILED + "файл сохранений недоступен для записи" + KEPT
DAMAGE = b"this line has no equals sign\n"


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


CASES = {"cyrillic-folder": cyrillic_folder, "read-only": read_only, "lock-held": lock_held,
         "damaged-copy": damaged_copy}


def main(argv):
    if len(argv) != 4 or argv[3] not in CASES:
        print(__doc__, file=sys.stderr)
        return 2
    driver, hold_lock, case = os.path.abspath(argv[1]), os.path.abspath(argv[2]), argv[3]
    return run_case(case, CASES[case], driver, hold_lock)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
