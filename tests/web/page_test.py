#!/usr/bin/env python3
"""The web page in a real browser: headless Chromium loads the page built by
scripts/web from a local server, opens models, moves the pointer, clicks, and
compares the canvas with orbelo-render's PNG of the same view.

page_test.py --site DIR --render ORBELO_RENDER --samples DIST_DIR
Exits 77 (skipped) when the page, Chromium or chromedriver is missing."""

import argparse
import base64
import os
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402

ARGS = None


def render(model, size, *options):
    """orbelo-render's picture of `model` as (width, height, RGB)."""
    with tempfile.TemporaryDirectory() as folder:
        picture = os.path.join(folder, "picture.png")
        subprocess.run([ARGS.render, "--quiet", "--size", size, "-o", picture, *options, model], check=True)
        return browser.read_png(picture)


# The page's URL parameters and orbelo-render's options for the same picture.
PICTURES = [
    {"name": "house, its FIND view, red/green on black", "model": "HOUSE.3DL", "size": "400x300",
     "page": "", "render": []},
    {"name": "torus, red/blue on white", "model": "TORUS.3DL", "size": "400x300",
     "page": "&glasses=red-blue&background=white", "render": ["--glasses", "red-blue", "--background", "white"]},
    {"name": "gear, 3d-vision off", "model": "GEAR.3DL", "size": "300x300",
     "page": "&mono=1", "render": ["--mono"]},
    {"name": "house, the view a keyword selects", "model": "HOUSE.3DL", "size": "360x200",
     "page": "&view=above", "render": ["--view", "above"]},
    {"name": "dipper, circles of the stars", "model": "DIPPER.3DL", "size": "500x280",
     "page": "", "render": []},
    {"name": "dense knot, wide and low", "model": "DENSE.3DL", "size": "640x160",
     "page": "", "render": []},
    {"name": "gear, its rim marked by the search word, 3d-vision off", "model": "GEAR.3DL", "size": "300x300",
     "page": "&mono=1&view=rim&background=white", "render": ["--mono", "--view", "rim", "--background", "white"]},
    {"name": "cubes, the pointer near the top left", "model": "CUBES.3DL", "size": "400x300",
     "page": "&pointer=37,21", "render": ["--pointer", "37,21"]},
    {"name": "house, the pointer after its saved view", "model": "HOUSE.3DL", "size": "300x240",
     "page": "&pointer=250,199&glasses=red-blue", "render": ["--pointer", "250,199", "--glasses", "red-blue"]},
    {"name": "vase, the pointer at the right edge, white", "model": "VASE.3DL", "size": "320x320",
     "page": "&pointer=319,160&background=white", "render": ["--pointer", "319,160", "--background", "white"]},
]


class Page(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = browser.static_server(ARGS.site)
        cls.base = cls.server.__enter__()
        cls.browser = browser.Browser(ARGS.chromium, ARGS.driver, 1100, 800)

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()
        cls.server.__exit__(None, None, None)

    def open(self, query):
        self.browser.open(self.base + "index.html?" + query)
        self.browser.wait_for("window.orbelo && window.orbelo.ready && !window.orbelo.dirty")

    def text_of(self, element_id):
        return self.browser.run("return document.getElementById(arguments[0]).textContent", element_id)

    def assert_canvas_is(self, expected):
        width, height, rgb = browser.canvas_rgb(self.browser)
        self.assertEqual((width, height), expected[:2])
        self.assertEqual(browser.differing_pixels(rgb, expected[2]), 0, "pixels differ from orbelo-render's")

    def test_the_url_form_draws_orbelo_renders_picture(self):
        for case in PICTURES:
            with self.subTest(case["name"]):
                self.open("model=%s&size=%s%s" % (case["model"], case["size"], case["page"]))
                model = os.path.join(ARGS.samples, case["model"])
                self.assert_canvas_is(render(model, case["size"], *case["render"]))

    def test_buttons_step_and_select_modes_as_the_view_does(self):
        self.open("model=CUBES.3DL&size=400x300")
        canvas = self.browser.element("#view")
        self.assertEqual(self.text_of("title"), 'Mouse buttons: Left "do", right "select".')
        distance = self.browser.run("return window.orbelo.core._orbelo_distance()")
        # One left click in the first mode: one step away, and its value in the title.
        self.browser.pointer([browser.move_on(canvas, 0, 0), {"type": "pointerDown", "button": 0},
                              {"type": "pointerUp", "button": 0}])
        self.assertEqual(self.text_of("title"), "Left mouse button: Go ahead/back [vy=%s]"
                         % self.browser.run("return window.orbelo.core._orbelo_distance()"))
        self.assertAlmostEqual(self.browser.run("return window.orbelo.core._orbelo_distance()"), distance * 1.1)
        # Released, the mode's direction turns: the next click comes back.
        self.browser.pointer([browser.move_on(canvas, 0, 0), {"type": "pointerDown", "button": 0},
                              {"type": "pointerUp", "button": 0}])
        self.assertAlmostEqual(self.browser.run("return window.orbelo.core._orbelo_distance()"),
                               distance * 1.1 * 0.9)
        # The right button selects the next mode; the context menu stays closed.
        self.browser.pointer([browser.move_on(canvas, 0, 0), {"type": "pointerDown", "button": 2},
                              {"type": "pointerUp", "button": 2}])
        self.assertEqual(self.text_of("title"), "Left mouse button: Left/Right")
        self.browser.run("document.getElementById('language').click()")
        self.assertEqual(self.text_of("title"), "Linke Maustaste: Links/Rechts")

    def test_a_moved_pointer_turns_the_model(self):
        self.open("model=GEAR.3DL&size=300x200")
        before = browser.canvas_rgb(self.browser)[2]
        canvas = self.browser.element("#view")
        self.browser.pointer([browser.move_on(canvas, -60, 40)])
        self.browser.wait_for("!window.orbelo.dirty")
        self.assertGreater(browser.differing_pixels(before, browser.canvas_rgb(self.browser)[2]), 100)
        # At rest the page draws nothing: no picture in a while without events.
        frames = self.browser.run("return window.orbelo.frames")
        self.browser.run_async("setTimeout(arguments[0], 300)")
        self.assertEqual(self.browser.run("return window.orbelo.frames"), frames)

    def test_the_pointer_over_the_canvas_turns_as_orbelo_renders_pointer(self):
        width, height = 400, 300
        self.open("model=TORUS.3DL&size=%dx%d" % (width, height))
        canvas = self.browser.element("#view")
        model = os.path.join(ARGS.samples, "TORUS.3DL")
        for x, y in [(40, 30), (390, 280), (160, 100)]:
            with self.subTest("pointer at %d,%d" % (x, y)):
                # WebDriver's element origin is the centre of the canvas.
                self.browser.pointer([browser.move_on(canvas, x - width // 2, y - height // 2)])
                self.browser.wait_for("!window.orbelo.dirty")
                self.assertEqual(self.browser.run("return [window.orbelo.pointer.x, window.orbelo.pointer.y]"), [x, y])
                self.assert_canvas_is(render(model, "%dx%d" % (width, height), "--pointer", "%d,%d" % (x, y)))

    def test_a_tap_steps_and_a_long_press_selects_the_next_mode(self):
        self.open("model=CUBES.3DL&size=400x300")
        canvas = self.browser.element("#view")
        distance = self.browser.run("return window.orbelo.core._orbelo_distance()")
        self.browser.pointer([browser.move_on(canvas, 10, 10), {"type": "pointerDown", "button": 0},
                              {"type": "pointerUp", "button": 0}], kind="touch")
        self.assertAlmostEqual(self.browser.run("return window.orbelo.core._orbelo_distance()"), distance * 1.1)
        self.browser.pointer([browser.move_on(canvas, 10, 10), {"type": "pointerDown", "button": 0},
                              {"type": "pause", "duration": 700}, {"type": "pointerUp", "button": 0}], kind="touch")
        self.assertEqual(self.text_of("title"), "Left mouse button: Left/Right")
        # The long press stepped nothing: the distance is where the tap left it.
        self.assertAlmostEqual(self.browser.run("return window.orbelo.core._orbelo_distance()"), distance * 1.1)

    def test_a_file_dropped_on_the_page_opens(self):
        self.open("model=HOUSE.3DL&size=200x150")
        self.browser.run_async(
            "const done = arguments[0];"
            "fetch('models/CUBES.3DL').then((r) => r.blob()).then((blob) => {"
            "  const data = new DataTransfer(); data.items.add(new File([blob], 'dropped.3DL'));"
            "  document.body.dispatchEvent(new DragEvent('drop', { bubbles: true, cancelable: true, dataTransfer: data }));"
            "  done(); });")
        self.browser.wait_for("document.getElementById('info').textContent.startsWith('dropped.3DL')")
        self.assertEqual(self.text_of("info"), "dropped.3DL: 216 points, 162 lines")

    def test_addresses_the_page_does_not_open(self):
        cases = [
            {"name": "another site", "url": self.base + "index.html?model=http://other.invalid/x.3DL",
             "message": 'Only models of this site can be opened by their address: "http://other.invalid/x.3DL".'},
            {"name": "no such model", "url": self.base + "index.html?model=NONE.3DL",
             "message": 'The model "NONE.3DL" could not be fetched (404 File not found).'},
            {"name": "the page from a file, without WebAssembly",
             "url": "file://" + os.path.abspath(os.path.join(ARGS.site, "index.html")),
             "message": "The viewer could not be started (Failed to fetch). Pages opened from a file may not "
                        'load WebAssembly in this browser: serve the folder, for example with "python3 -m http.server".'},
        ]
        for case in cases:
            with self.subTest(case["name"]):
                self.browser.open(case["url"])
                self.browser.wait_for("document.getElementById('messages').textContent !== ''")
                self.assertEqual(self.text_of("messages"), case["message"])
                if "file:" not in case["url"]:
                    self.browser.wait_for("window.orbelo.ready")
                    self.assertIn("53 points, 22 lines", self.text_of("info"))  # the logo

    def test_save_picture_writes_the_canvas_as_png(self):
        self.open("model=TORUS.3DL&size=400x300")
        png = self.browser.run(
            "const core = window.orbelo.core; const size = core._orbelo_png();"
            "const bytes = core.HEAPU8.subarray(core._orbelo_png_data(), core._orbelo_png_data() + size);"
            "let s = ''; for (const b of bytes) s += String.fromCharCode(b); return btoa(s);")
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "saved.png")
            with open(path, "wb") as f:
                f.write(base64.b64decode(png))
            self.assert_canvas_is(browser.read_png(path))

    def test_bad_files_show_their_messages_and_the_logo(self):
        broken = "BEGINOBJECT,broken\r\nBEGINLINE\r\n" + "L,40,1,2\r\n" * 25 + "ENDLINE\r\nENDOBJECT\r\n"
        cases = [
            {"name": "many messages: twenty and the summary", "bytes": broken.encode(),
             "first": 'Error: Line counter too high (>38) in object "broken" line 1 after BEGINLINE. '
                      "Load sequence will be continued.",
             "last": "Information: 55 further messages about this file were not shown."},
            {"name": "not a model", "bytes": b"hello\r\n", "first": "Error: No 3DL file."},
            {"name": "over the size limit", "bytes": b"BEGINOBJECT,x\r\n" + b" " * 40000,
             "first": 'Error: The file "big.3DL" is longer than 32760 bytes. Loading aborted.'},
        ]
        self.open("model=HOUSE.3DL&size=200x150")
        with tempfile.TemporaryDirectory() as folder:
            for case in cases:
                with self.subTest(case["name"]):
                    path = os.path.join(folder, "big.3DL" if len(case["bytes"]) > 32760 else "bad.3DL")
                    with open(path, "wb") as f:
                        f.write(case["bytes"])
                    self.browser.run("document.getElementById('file').value = '';"
                                     "document.getElementById('info').textContent = ''")
                    self.browser.call("POST", "/element/%s/value" % self.browser.element("#file"),
                                      {"text": path})
                    self.browser.wait_for("document.getElementById('info').textContent !== ''")
                    lines = self.text_of("messages").split("\n")
                    self.assertEqual(lines[0], case["first"])
                    if "last" in case:
                        self.assertEqual(len(lines), 21)  # 20 shown and the summary
                        self.assertEqual(lines[20], case["last"])
                    self.assertIn("53 points, 22 lines", self.text_of("info"))  # the logo


class HighDensityScreen(unittest.TestCase):
    """A screen of two device pixels per CSS pixel: the canvas has the
    device's pixels, and the pointer is read in them."""

    def test_canvas_and_pointer_in_device_pixels(self):
        with browser.static_server(ARGS.site) as base, \
                browser.Browser(ARGS.chromium, ARGS.driver, 900, 700, scale=2) as b:
            b.open(base + "index.html?model=GEAR.3DL&size=400x300")
            b.wait_for("window.orbelo && window.orbelo.ready && !window.orbelo.dirty")
            self.assertEqual(b.run("const r = document.getElementById('view').getBoundingClientRect();"
                                   "return [r.width, r.height];"), [200, 150])
            model = os.path.join(ARGS.samples, "GEAR.3DL")
            canvas = b.element("#view")
            # 30 and 20 CSS pixels from the canvas's top left are 60, 40 device
            # pixels; WebDriver's whole CSS pixels may land half a one off.
            b.pointer([browser.move_on(canvas, 30 - 100, 20 - 75)])
            b.wait_for("!window.orbelo.dirty")
            x, y = b.run("return [window.orbelo.pointer.x, window.orbelo.pointer.y]")
            self.assertLessEqual(abs(x - 60) + abs(y - 40), 1)
            expected = render(model, "400x300", "--pointer", "%d,%d" % (x, y))
            width, height, rgb = browser.canvas_rgb(b)
            self.assertEqual((width, height), expected[:2])
            self.assertEqual(browser.differing_pixels(rgb, expected[2]), 0)


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", required=True)
    parser.add_argument("--render", required=True)
    parser.add_argument("--samples", required=True)
    ARGS, rest = parser.parse_known_args()
    if not os.path.isfile(os.path.join(ARGS.site, "orbelo-core.wasm")):
        print("skipped: no web page in %s (scripts/web builds it; it needs emscripten)" % ARGS.site)
        return browser.SKIP
    ARGS.chromium, ARGS.driver, why = browser.find_chromium()
    if why:
        print("skipped: " + why)
        return browser.SKIP
    program = unittest.main(argv=[sys.argv[0]] + rest, exit=False, verbosity=2)
    return 0 if program.result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
