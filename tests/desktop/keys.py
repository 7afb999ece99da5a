# SPDX-FileCopyrightText: 2026 The Ostrel developers
# SPDX-License-Identifier: MIT
"""Keys typed into the X display as a user types them, through xdotool."""
import contextlib
import subprocess

_x11 = None


def _keycode(name):
    """The key that gives the keysym on the display's keymap, as a keycode
    for xdotool. Given a keysym, xdotool presses the modifiers of the first
    entry of the key type's map that leads to its level: newer keymaps
    (Debian testing's) map Alt to the first level of F1-F12 and of the
    keypad's operators, so F11 came as Alt+F11."""
    global _x11
    import ctypes
    if _x11 is None:
        lib = ctypes.cdll.LoadLibrary("libX11.so.6")
        lib.XOpenDisplay.restype = ctypes.c_void_p
        lib.XStringToKeysym.restype = ctypes.c_ulong
        lib.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        _x11 = (lib, lib.XOpenDisplay(None))
    lib, display = _x11
    symbol = lib.XStringToKeysym(name.encode())
    code = lib.XKeysymToKeycode(display, symbol) if display and symbol else 0
    # xdotool reads a one-digit number as that digit's keysym.
    return str(code) if code >= 10 else name


def _typed(name):
    """A key name with its modifiers (shift+Tab), the key itself as its
    keycode."""
    *modifiers, last = name.split("+")
    return "+".join(modifiers + [_keycode(last)])


@contextlib.contextmanager
def key_held(name):
    """The key pressed for the length of the block, then released."""
    subprocess.run(["xdotool", "keydown", _typed(name)], check=True)
    try:
        yield
    finally:
        subprocess.run(["xdotool", "keyup", _typed(name)], check=True)


def key(*names, held=None, delay=None):
    """Types the keys, with `held` (a modifier such as Insert) held down
    over all of them and `delay` ms between them, as xdotool does."""
    args = ["xdotool", "key"] + (["--delay", str(delay)] if delay is not None else [])
    with key_held(held) if held else contextlib.nullcontext():
        subprocess.run(args + [_typed(n) for n in names], check=True)
