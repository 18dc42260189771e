#!/usr/bin/env python3
"""What the game costs while a player leaves it alone.

Starts the game under a private Xvfb with a session bus, waits for its window, gives it the keyboard
focus and presses Tab once, which takes the focus from the name box (the first in the
keyboard order) to the next control, a button. After a second to settle it counts,
over ten seconds, the processor time the process used and how often any of its
threads woke up (voluntary and involuntary context switches, from /proc). For
contrast the same is counted with the focus left in the name box, whose cursor blinks.
Prints the figures as Markdown.
usage: idle.py BUILD_DIR
"""
import os
import subprocess
import sys
import time

import desktop

SETTLE = 1.0
WINDOW = 10.0
TICKS = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS  # utime, stime


def wakeups(pid):
    total = {}
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/status") as status:
                counts = dict(line.split(":", 1) for line in status if "ctxt_switches" in line)
            total[task] = sum(int(v) for v in counts.values())
        except FileNotFoundError:
            pass
    return total


def measure(game, env, press_tab):
    process = subprocess.Popen([game], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(process.pid)],
                                env=env, capture_output=True, text=True, timeout=20, check=True).stdout.split()[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", window], env=env, check=True, timeout=10)
        if press_tab:
            subprocess.run(["xdotool", "key", "--window", window, "Tab"], env=env, check=True, timeout=10)
        time.sleep(SETTLE)
        cpu0, wake0 = cpu_seconds(process.pid), wakeups(process.pid)
        time.sleep(WINDOW)
        cpu1, wake1 = cpu_seconds(process.pid), wakeups(process.pid)
    finally:
        process.kill()
        process.wait()
    woken = sum(wake1.get(t, 0) - wake0.get(t, 0) for t in wake1)
    return (cpu1 - cpu0) * 1000, woken, len(wake1)


def main(argv):
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    game = os.path.join(argv[1], "varnok")
    with desktop.session() as env:
        on_button = measure(game, env, press_tab=True)
        in_box = measure(game, env, press_tab=False)
    print(f"Left alone for {WINDOW:.0f} s, after {SETTLE:.0f} s to settle:\n")
    print("| focus | processor time | wakeups, all threads | threads |")
    print("|---|---|---|---|")
    print(f"| a button (target: 0 and 0) | {on_button[0]:.0f} ms | {on_button[1]} | {on_button[2]} |")
    print(f"| the name box, its cursor blinking | {in_box[0]:.0f} ms | {in_box[1]} | {in_box[2]} |")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
