"""What the accessibility tests share: the editor started on the session's display, its window
given the keyboard, and waiting with a deadline."""

import os
import subprocess
import time


def wait_for(what, condition, seconds=30.0, pump=None):
    """Returns condition()'s first true value; fails naming `what` after `seconds`."""
    deadline = time.monotonic() + seconds
    while True:
        if pump:
            pump()
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f"waited {seconds:.0f} s for {what}")
        time.sleep(0.02)


def editor_environment(language, accessibility_always_on):
    """The editor's environment in `language` ("en" or "ja"). With a screen reader running, Qt
    turns its accessibility on by itself; without one it must be told."""
    env = dict(os.environ, QT_QPA_PLATFORM="xcb")
    env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)
    if accessibility_always_on:
        env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    if language == "ja":
        env.update(LANG="ja_JP.UTF-8", LANGUAGE="ja")
    else:
        env.update(LANG="C.UTF-8", LANGUAGE="en")
    env.pop("LC_ALL", None)
    env.pop("LC_MESSAGES", None)
    return env


class Editor:
    """The editor, running until stop()."""

    def __init__(self, program, env):
        self.process = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(self.process.pid)],
                               capture_output=True, text=True, timeout=60)
        if found.returncode != 0 or not found.stdout.split():
            self.stop()
            raise AssertionError("the editor showed no window: " + self.process.stderr.read().decode(errors="replace"))
        self.window = found.stdout.split()[0]

    def focus(self):
        """Gives the window the keyboard, as a window manager would when it is clicked."""
        subprocess.run(["xdotool", "windowfocus", "--sync", self.window], check=True, timeout=30)

    def key(self, *keys):
        """Presses `keys` on the keyboard, to the window that has it."""
        subprocess.run(["xdotool", "key", *keys], check=True, timeout=30)

    def stop(self):
        self.process.terminate()
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        self.process.stderr.close()
