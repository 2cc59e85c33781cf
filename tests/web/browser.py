"""A headless Chromium driven through WebDriver (chromedriver), a static
server for the web page on a free loopback port, and a PNG reader: what the
browser tests and the web benchmark share. Python's standard library only."""

import base64
import contextlib
import functools
import http.server
import json
import os
import shutil
import socket
import struct
import subprocess
import tempfile
import threading
import time
import urllib.error
import urllib.request
import zlib

SKIP = 77  # the exit status ctest reads as skipped

ELEMENT = "element-6066-11e4-a52e-4f735466cecf"


def find_chromium():
    """Chromium and chromedriver from PATH (or ORBELO_CHROMIUM and
    ORBELO_CHROMEDRIVER), or the reason they cannot be used."""
    chromium = os.environ.get("ORBELO_CHROMIUM") or shutil.which("chromium") or shutil.which("chromium-browser")
    driver = os.environ.get("ORBELO_CHROMEDRIVER") or shutil.which("chromedriver")
    if not chromium:
        return None, None, "chromium not found (Debian package chromium)"
    if not driver:
        return None, None, "chromedriver not found (Debian package chromium-driver)"
    return chromium, driver, None


def free_port():
    with socket.socket(socket.AF_INET, socket.SOCK_STREAM) as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm"}

    def log_message(self, *args):
        pass


@contextlib.contextmanager
def static_server(directory):
    """Serves `directory` on 127.0.0.1; yields the base URL."""
    handler = functools.partial(QuietHandler, directory=directory)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    thread = threading.Thread(target=server.serve_forever, daemon=True)
    thread.start()
    try:
        yield "http://127.0.0.1:%d/" % server.server_address[1]
    finally:
        server.shutdown()
        server.server_close()


class WebDriverError(Exception):
    pass


class Browser:
    """One chromedriver with one headless Chromium session."""

    def __init__(self, chromium, driver, width=1280, height=800, extra_args=(), cpu=None, scale=1):
        self.profile = tempfile.mkdtemp(prefix="orbelo-chromium-")
        self.port = free_port()
        command = [driver, "--port=%d" % self.port, "--allowed-ips=127.0.0.1"]
        if cpu is not None:
            command = ["taskset", "-c", str(cpu)] + command
        self.driver = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.base = "http://127.0.0.1:%d" % self.port
        deadline = time.monotonic() + 20
        while True:
            try:
                if self._call("GET", "/status")["ready"]:
                    break
            except (OSError, WebDriverError):
                pass
            if time.monotonic() > deadline:
                self.close()
                raise WebDriverError("chromedriver did not start")
            time.sleep(0.05)
        args = [
            "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
            "--disable-background-networking", "--disable-component-update", "--disable-sync",
            "--user-data-dir=" + self.profile, "--window-size=%d,%d" % (width, height),
            "--force-device-scale-factor=%g" % scale, "--lang=en-US",
        ] + list(extra_args)
        # Chromium's sandbox refuses to run as root; nobody else needs it off.
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            args.append("--no-sandbox")
        capabilities = {"browserName": "chrome",
                        "goog:chromeOptions": {"binary": chromium, "args": args}}
        try:
            self.session = self._call("POST", "/session", {"capabilities": {"alwaysMatch": capabilities}})["sessionId"]
        except Exception:
            self.close()
            raise

    def _call(self, method, path, body=None):
        data = None if body is None else json.dumps(body).encode()
        request = urllib.request.Request(self.base + path, data=data, method=method,
                                         headers={"Content-Type": "application/json"})
        try:
            with urllib.request.urlopen(request, timeout=120) as response:
                answer = json.loads(response.read())
        except urllib.error.HTTPError as error:
            answer = json.loads(error.read() or b"{}")
            raise WebDriverError(json.dumps(answer.get("value", answer))[:2000])
        return answer.get("value", answer)

    def call(self, method, path, body=None):
        return self._call(method, "/session/%s%s" % (self.session, path), body)

    def open(self, url):
        self.call("POST", "/url", {"url": url})

    def run(self, script, *args):
        return self.call("POST", "/execute/sync", {"script": script, "args": list(args)})

    def run_async(self, script, *args):
        """`script` ends by calling arguments[arguments.length - 1](result)."""
        return self.call("POST", "/execute/async", {"script": script, "args": list(args)})

    def wait_for(self, condition, timeout=30):
        """Waits until the script expression `condition` is true in the page."""
        script = ("const done = arguments[arguments.length - 1]; const until = Date.now() + %d;"
                  "(function check() { let ok = false; try { ok = !!(%s); } catch (e) {}"
                  " if (ok) done(true); else if (Date.now() > until) done(false);"
                  " else setTimeout(check, 10); })();" % (int(timeout * 1000), condition))
        self.call("POST", "/timeouts", {"script": int(timeout * 1000) + 5000})
        if not self.run_async(script):
            raise WebDriverError("timed out waiting for: " + condition)

    def element(self, css):
        return self.call("POST", "/element", {"using": "css selector", "value": css})[ELEMENT]

    def pointer(self, actions, kind="mouse"):
        """Performs pointer actions (WebDriver's, of a mouse or a touch) and
        releases them; the next ones start from the top left of the viewport."""
        self.call("POST", "/actions", {"actions": [
            {"type": "pointer", "id": kind, "parameters": {"pointerType": kind}, "actions": actions}]})
        self.call("DELETE", "/actions")

    def screenshot(self, path):
        with open(path, "wb") as f:
            f.write(base64.b64decode(self.call("GET", "/screenshot")))

    def close(self):
        with contextlib.suppress(Exception):
            if getattr(self, "session", None):
                self._call("DELETE", "/session/" + self.session)
        if self.driver.poll() is None:
            self.driver.terminate()
            try:
                self.driver.wait(10)
            except subprocess.TimeoutExpired:
                self.driver.kill()
        shutil.rmtree(self.profile, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


def move_on(element, x, y):
    """A pointer move to (x, y) CSS pixels from the top left of `element`.
    WebDriver's element origin is its centre."""
    return {"type": "pointerMove", "duration": 0, "origin": {ELEMENT: element}, "x": x, "y": y}


def canvas_rgb(browser):
    """The first canvas's pixels as (width, height, RGB bytes)."""
    answer = browser.run(
        "const c = document.querySelector('canvas');"
        "const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;"
        "const rgb = new Uint8Array(c.width * c.height * 3);"
        "for (let i = 0, j = 0; i < d.length; i += 4, j += 3) { rgb[j] = d[i]; rgb[j + 1] = d[i + 1]; rgb[j + 2] = d[i + 2]; }"
        "let s = ''; for (let i = 0; i < rgb.length; i += 0x8000) s += String.fromCharCode.apply(null, rgb.subarray(i, i + 0x8000));"
        "return [c.width, c.height, btoa(s)];")
    return answer[0], answer[1], base64.b64decode(answer[2])


def read_png(path):
    """(width, height, RGB bytes) of an 8-bit RGB or palette PNG."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(path + ": not a PNG file")
    at = 8
    idat = b""
    palette = None
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        at += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
        elif kind == b"PLTE":
            palette = body
        elif kind == b"IDAT":
            idat += body
    if interlace != 0 or colour not in (2, 3) or (colour == 2 and depth != 8):
        raise ValueError(path + ": colour type %d, depth %d, interlace %d not read here" % (colour, depth, interlace))
    raw = zlib.decompress(idat)
    bits = 24 if colour == 2 else depth
    row_bytes = (width * bits + 7) // 8
    unit = max(1, bits // 8)
    rows = []
    previous = bytearray(row_bytes)
    at = 0
    for _ in range(height):
        kind = raw[at]
        line = bytearray(raw[at + 1:at + 1 + row_bytes])
        at += 1 + row_bytes
        for i in range(row_bytes):
            a = line[i - unit] if i >= unit else 0
            b = previous[i]
            c = previous[i - unit] if i >= unit else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        previous = line
    if colour == 2:
        return width, height, b"".join(rows)
    out = bytearray()
    per_byte = 8 // depth
    for line in rows:
        for x in range(width):
            byte = line[x // per_byte]
            index = (byte >> (8 - depth * (x % per_byte + 1))) & ((1 << depth) - 1)
            out += palette[3 * index:3 * index + 3]
    return width, height, bytes(out)


def differing_pixels(a, b):
    """How many pixels of two RGB byte strings of one size differ."""
    return sum(1 for i in range(0, len(a), 3) if a[i:i + 3] != b[i:i + 3])
