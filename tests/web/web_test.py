#!/usr/bin/python3
"""The web build in a real browser: headless Chromium driven through Selenium against the built page,
served on a free local port. Usage: web_test.py --page build/web/page --desktop <native reelhouse>"""
import argparse
import json
import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time
import unittest
from concurrent.futures import ThreadPoolExecutor

from PIL import Image, ImageChops
from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src", "web"))
import serve  # noqa: E402  the page's own small server

ARGS = None
WORK_W, WORK_H = 1920, 1080
# Menu tiles, the tables' PLAY button and the speaker, in work-area units (1920 x 1080, y down).
TILES = [((270, 512), "GameClassic"), ((730, 512), "GameEX"), ((1190, 512), "GameSinuca"), ((1650, 512), "GameTurfe")]
PLAY = (1609, 959)
SPEAKER = (1880, 940)
MORE_GAMES, FACEBOOK = (380, 892), (1540, 892)
BUTTON_ROW = (0, 800, 1920, 980)  # the menu's row of captioned buttons
# The classic table's first hand from these seeds (--seed / ?seed=), one of each kind. The desktop's hand
# is checked to be still of its kind, so that the table keeps covering a win, a loss and an even hand.
HANDS = ((9, "a win"), (1, "a loss"), (4, "its bet paid back"))
BET = 5  # the table's first bet: 1 on each of 5 lines
FRESH_CREDIT = 8000
SHOTS = os.environ.get("REELHOUSE_WEB_SHOTS", "")  # a folder to keep the screenshots in, when set


class Server:
    """The page folder on a free port of 127.0.0.1 (a thread of this process)."""

    def __init__(self, folder):
        self.httpd = serve.make_server(folder)
        self.url = "http://127.0.0.1:%d/" % self.httpd.server_address[1]
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    def stop(self):
        self.httpd.shutdown()
        self.httpd.server_close()


def browser(profile, width=1280, height=720, mobile=False, languages=None):
    options = webdriver.ChromeOptions()
    if languages:
        options.add_experimental_option("prefs", {"intl.accept_languages": languages})
    for flag in ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update", "--disable-sync",
                 # WebGL on the software rasteriser, asked for rather than fallen back to
                 "--enable-unsafe-swiftshader", "--autoplay-policy=user-gesture-required",
                 "--user-data-dir=" + profile, "--window-size=%d,%d" % (width, height)]:
        options.add_argument(flag)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    driver = webdriver.Chrome(service=Service(shutil.which("chromedriver") or "/usr/bin/chromedriver"),
                              options=options)
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": width, "height": height, "deviceScaleFactor": 2 if mobile else 1, "mobile": mobile})
    if mobile:
        driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
    return driver


def wait_for(driver, script, timeout=30, what=None):
    end = time.time() + timeout
    while time.time() < end:
        value = driver.execute_script(script)
        if value:
            return value
        time.sleep(0.1)
    raise AssertionError("timed out waiting for " + (what or script))


def page(driver, key):
    return driver.execute_script("return window.Module && Module.page ? Module.page[%s] : undefined" % json.dumps(key))


def wait_started(driver, tables=True):
    wait_for(driver, "return window.Module && Module.page && Module.page.firstFrameAt", what="the first frame")
    if tables:
        wait_for(driver, "return Module.page.tablesReady", what="the tables' package")


def page_now(driver):
    return driver.execute_script("return performance.now()")


# A spin: the last reel stops at 2.0 s from the press. Its frames are taken from a little after the
# press (it reaches the game a frame or two later) to a little before that stop.
SPIN_FROM, SPIN_TO = 0.15, 1.95


def spin_frames(driver, pressed):
    """The page's frames inside the spin started by a press at page time `pressed` (once it is over)."""
    time.sleep(max(0.0, pressed / 1000 + SPIN_TO - page_now(driver) / 1000))
    return [f for f in page(driver, "frames") if pressed + SPIN_FROM * 1000 <= f["at"] <= pressed + SPIN_TO * 1000]


def print_spin_figures(frames, spins):
    """The main thread's time per frame inside the spins, and the 95th of each part of it."""
    def at(part, share):
        values = sorted(frame[part] for frame in frames)
        return values[min(len(values) - 1, int(len(values) * share))]

    print("\nweb figures: main thread per frame while the reels spin (%d frames of %d spins): median %.2f ms, "
          "95th %.2f ms, slowest %.2f ms" % (len(frames), spins, at("ms", 0.5), at("ms", 0.95), at("ms", 1.0)))
    print("web figures: 95th of its parts: events %.2f, scene %.2f, pictures %.2f, draw %.2f, present %.2f ms"
          % tuple(at(part, 0.95) for part in ("events", "scene", "prepare", "draw", "present")))


def stored(driver):
    text = driver.execute_script("return localStorage.getItem('reelhouse.settings')")
    return json.loads(text) if text else {}


def changed_from(read, before, timeout=30, what="a change"):
    """What `read()` gives once it is no longer `before`."""
    end = time.time() + timeout
    while time.time() < end:
        now = read()
        if now != before:
            return now
        time.sleep(0.1)
    raise AssertionError("timed out waiting for " + what)


def stored_after_a_hand(driver, before, timeout=30, what="the hand"):
    """The stored settings once a hand has been saved. Every hand stores the jackpot it raised (or
    reset), so this sees a hand that paid back exactly its bet, which leaves the credit as it was."""
    return changed_from(lambda: stored(driver), before, timeout, what)


def settled_credit(driver, quiet=2.0, timeout=30):
    """The stored credit once it has stopped changing for `quiet` seconds (a win is counted up)."""
    last, since, end = None, time.time(), time.time() + timeout
    while time.time() < end:
        now = stored(driver).get("PCREDIT")
        if now != last:
            last, since = now, time.time()
        elif time.time() - since >= quiet:
            return now
        time.sleep(0.2)
    raise AssertionError("the credit never settled")


def to_css(driver, work):
    """A work-area point -> CSS pixels of the page (the letterbox of the canvas)."""
    w, h = driver.execute_script("return [innerWidth, innerHeight]")
    scale = min(w / WORK_W, h / WORK_H)
    return (w - WORK_W * scale) / 2 + work[0] * scale, (h - WORK_H * scale) / 2 + work[1] * scale


def click(driver, work):
    x, y = to_css(driver, work)
    # As a mouse does: it comes to the point, then presses (the game reads where the pointer is).
    driver.execute_cdp_cmd("Input.dispatchMouseEvent", {"type": "mouseMoved", "x": x, "y": y})
    for kind in ("mousePressed", "mouseReleased"):
        driver.execute_cdp_cmd("Input.dispatchMouseEvent",
                               {"type": kind, "x": x, "y": y, "button": "left", "clickCount": 1})
        time.sleep(0.05)


def tap(driver, work):
    x, y = to_css(driver, work)
    driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [{"x": x, "y": y}]})
    time.sleep(0.08)
    driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})


def screenshot(driver, name):
    path = os.path.join(ARGS.tmp, name + ".png")
    driver.save_screenshot(path)
    if SHOTS:
        os.makedirs(SHOTS, exist_ok=True)
        shutil.copy(path, SHOTS)
    return path


def differing_share(a_path, b_path, level=48, work_box=None):
    """Share of pixels whose colour differs by more than `level` in some channel (within `work_box`,
    work-area units, of two landscape 16:9 pictures)."""
    a = Image.open(a_path).convert("RGB")
    b = Image.open(b_path).convert("RGB").resize(a.size)
    if work_box:
        box = tuple(round(v * a.size[0] / WORK_W) for v in work_box)
        a, b = a.crop(box), b.crop(box)
    diff = ImageChops.difference(a, b).convert("L").point(lambda v: 255 if v > level else 0)
    return diff.histogram()[255] / (a.size[0] * a.size[1])


def run_desktop(args):
    """The native game headless with its own fresh wallet; the folder of that wallet."""
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy", ASAN_OPTIONS="detect_leaks=0")
    data = tempfile.mkdtemp(dir=ARGS.tmp)
    subprocess.run([ARGS.desktop, "--data-dir", data, "--size", "1280x720"] + args,
                   env=env, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=300)
    return data


def desktop_screenshot(name, args):
    path = os.path.join(ARGS.tmp, name + "-desktop.png")
    run_desktop(["--screenshot", path] + args)
    if SHOTS:
        shutil.copy(path, SHOTS)
    return path


def desktop_hand(seed):
    """The settings the desktop game stores after one hand at the classic table from `seed`."""
    data = run_desktop(["--scene", "GameClassic", "--seed", str(seed), "--keys", "60:space", "--frames", "90"])
    with sqlite3.connect(os.path.join(data, "settings.sqlite3")) as db:
        return dict(db.execute("SELECT key, value FROM settings"))


def desktop_hands(pool, seeds):
    """The desktop's hands from `seeds`, played in the background on `pool` while the browser plays its
    own: seed -> a future of the stored settings."""
    return {seed: pool.submit(desktop_hand, seed) for seed in seeds}


def engine_result(settings):
    """What a hand's result leaves in the store: the wallet and the jackpots."""
    return {key: value for key, value in settings.items() if key == "PCREDIT" or "JACKPOT" in key}


def kind_of_hand(credit):
    """The kind of the first hand of a fresh wallet that ends on `credit`, as HANDS names it."""
    win = credit - (FRESH_CREDIT - BET)
    return "a loss" if win == 0 else "its bet paid back" if win == BET else "a win" if win > BET else "a win below the bet"


def console_errors(driver):
    return [e["message"] for e in driver.get_log("browser") if e["level"] == "SEVERE"]


class WebPageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = Server(ARGS.page)
        # The desktop's hands are played in the background while the browser tests run.
        cls.pool = ThreadPoolExecutor(max_workers=1)
        cls.desktop = desktop_hands(cls.pool, [seed for seed, _ in HANDS])

    @classmethod
    def tearDownClass(cls):
        cls.pool.shutdown()
        cls.server.stop()

    def setUp(self):
        self.drivers = []

    def tearDown(self):
        for driver in self.drivers:
            driver.quit()

    def open(self, query="", before_page=None, profile=None, **kwargs):
        """A browser on the page (a fresh profile unless given); `before_page` is a script that runs
        before the page's own."""
        driver = browser(profile or tempfile.mkdtemp(dir=ARGS.tmp), **kwargs)
        self.drivers.append(driver)
        if before_page:
            driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": before_page})
        driver.get(self.server.url + query)
        return driver

    def close(self, driver):
        """The whole browser closes (its profile stays)."""
        driver.quit()
        self.drivers.remove(driver)

    def assertNoConsoleErrors(self, driver):
        self.assertEqual(console_errors(driver), [])

    def test_menu_matches_the_desktop_and_loads_in_steps(self):
        driver = self.open()
        wait_started(driver)
        time.sleep(1.5)
        web = screenshot(driver, "menu-web")
        desktop = desktop_screenshot("menu", ["--scene", "MainMenu", "--frames", "90"])
        share = differing_share(web, desktop)
        self.assertLess(share, 0.03, "the web menu differs from the desktop's in %.1f%% of its pixels" % (share * 100))
        figures = driver.execute_script("""
            const first = Module.page.firstFrameAt;
            const entries = [performance.getEntriesByType('navigation')[0], ...performance.getEntriesByType('resource')];
            const bytes = (list) => list.reduce((sum, e) => sum + (e.encodedBodySize || 0), 0);  // as sent (compressed)
            return {first, before: bytes(entries.filter((e) => e.responseEnd <= first)), total: bytes(entries),
                    memory: Module.HEAP8.length};""")
        print("\nweb figures: first menu frame %.0f ms, %.2f MB before it, %.2f MB in all, wasm memory %.0f MB"
              % (figures["first"], figures["before"] / 1e6, figures["total"] / 1e6, figures["memory"] / 2**20))
        self.assertLessEqual(figures["before"], 8e6)
        self.assertLessEqual(figures["total"], 25e6)
        self.assertNoConsoleErrors(driver)

    def test_each_tile_opens_its_table(self):
        driver = self.open()
        for at, scene in TILES:
            with self.subTest(scene=scene):
                driver.get(self.server.url)
                wait_started(driver)
                self.assertEqual(page(driver, "scene"), "MainMenu")
                click(driver, at)
                wait_for(driver, "return Module.page.scene === %s" % json.dumps(scene), what=scene)
                time.sleep(1.0)
                screenshot(driver, "table-" + scene)
        print("\nweb figures: wasm memory after every table %.0f MB" % (driver.execute_script("return Module.HEAP8.length") / 2**20))
        self.assertNoConsoleErrors(driver)

    def test_more_games_and_facebook_open_new_tabs(self):
        # The tabs are counted, not opened: the test stays off the network.
        driver = self.open(before_page="window.opened = [];"
                                       "window.open = (url, target) => { window.opened.push([url, target]); return null; };")
        wait_started(driver)
        for at in (MORE_GAMES, FACEBOOK):
            click(driver, at)
            time.sleep(0.5)
        opened = wait_for(driver, "return window.opened.length >= 2 && window.opened", what="two new tabs")
        self.assertEqual([target for _, target in opened], ["_blank", "_blank"])
        self.assertTrue(all(url.startswith("https://") for url, _ in opened), opened)
        self.assertNotEqual(opened[0][0], opened[1][0])

    def test_language_follows_the_browser_and_the_url(self):
        shots = {}
        for name, languages, query in (("en", "en-US,en", ""), ("es", "fr-FR,es-ES,es", ""), ("pt", "fr-FR,es-ES,es", "?lang=pt")):
            driver = self.open(query, languages=languages)
            wait_started(driver, tables=False)
            time.sleep(1.0)
            shots[name] = screenshot(driver, "menu-" + name)
        # MORE GAMES / MÁS JUEGOS / MAIS JOGOS: the captions differ, language by language.
        for a, b in (("en", "es"), ("es", "pt"), ("en", "pt")):
            self.assertGreater(differing_share(shots[a], shots[b], work_box=BUTTON_ROW), 0.01, a + " = " + b)

    def play_a_hand(self, seed, profile=None):
        """A fresh page at the classic table plays its first hand from `seed`: (driver, what it stored,
        the page time of the press)."""
        driver = self.open("?scene=GameClassic&seed=%d&verbose=1" % seed, profile=profile)
        wait_started(driver)
        time.sleep(0.5)
        logs = driver.get_log("browser")
        self.assertTrue(any("Test run: the hands' random source is seeded with %d" % seed in e["message"] for e in logs),
                        "a seeded page that does not say so")
        self.assertEqual([e["message"] for e in logs if e["level"] == "SEVERE"], [])
        before = stored(driver)
        self.assertEqual(engine_result(before), {}, "not a fresh wallet")
        pressed = page_now(driver)
        click(driver, PLAY)
        return driver, stored_after_a_hand(driver, before, what="the hand from seed %d" % seed), pressed

    def play_on(self, driver, before):
        """The stored settings after PLAY on a page just opened again at its table."""
        click(driver, PLAY)
        try:
            return stored_after_a_hand(driver, before, timeout=10, what="the next hand")
        except AssertionError:
            # Something came up over the table with the new visit (an ad): the next press plays.
            screenshot(driver, "next-hand-waiting")
            click(driver, PLAY)
            return stored_after_a_hand(driver, before, timeout=20, what="the next hand")

    def test_play_pays_the_engine_result_and_reload_and_restart_keep_the_credit(self):
        spins = []  # the frames inside each hand's spin
        for seed, kind in HANDS:
            with self.subTest(seed=seed, hand=kind):
                for earlier in list(self.drivers):  # one browser at a time
                    self.close(earlier)
                profile = tempfile.mkdtemp(dir=ARGS.tmp)
                driver, web, pressed = self.play_a_hand(seed, profile)
                native = self.desktop[seed].result()
                self.assertEqual(kind_of_hand(native["PCREDIT"]), kind, "the seed no longer plays that hand")
                # The browser pays what the engine of the desktop pays, to the credit.
                self.assertEqual(engine_result(web), engine_result(native))
                spins.append(spin_frames(driver, pressed))
        print_spin_figures([frame for spin in spins for frame in spin], len(spins))
        # The last page plays on: a reload, a second hand and a browser restart.
        settled = settled_credit(driver)  # the hand ends (a win counted up), then the page goes away
        driver.refresh()
        wait_started(driver)
        time.sleep(1.0)
        reloaded = stored(driver)
        self.assertEqual(reloaded["PCREDIT"], settled)
        # The reloaded table plays on from the kept credit, not from a fresh wallet.
        again = self.play_on(driver, reloaded)["PCREDIT"]
        self.assertGreaterEqual(again - (settled - BET), 0)
        self.assertLess(again, settled + 1000)
        self.assertNoConsoleErrors(driver)
        # The browser closes and starts again on the same profile: the wallet is still there.
        kept = settled_credit(driver)
        self.close(driver)
        driver = self.open(profile=profile)
        wait_started(driver, tables=False)
        self.assertEqual(stored(driver)["PCREDIT"], kept)

    def test_a_browser_closed_while_the_reels_spin_keeps_the_whole_hand(self):
        seed = HANDS[0][0]  # a win: the prize, still to be shown when the tab goes, is stored with the bet
        profile = tempfile.mkdtemp(dir=ARGS.tmp)
        driver, _, _ = self.play_a_hand(seed, profile)
        # The whole browser closes the moment the hand is stored (a tenth of a second after the press):
        # its tab goes in the middle of the spin, whose first reel stops at 0.6 s.
        self.close(driver)
        driver = self.open("?scene=GameClassic", profile=profile)
        wait_started(driver)
        time.sleep(1.0)
        kept = stored(driver)
        self.assertEqual(engine_result(kept), engine_result(self.desktop[seed].result()))
        # The table plays on from the kept credit.
        after = self.play_on(driver, kept)["PCREDIT"]
        self.assertGreaterEqual(after, kept["PCREDIT"] - BET)
        self.assertLess(after, kept["PCREDIT"] + 1000)
        self.assertNoConsoleErrors(driver)

    def test_forced_bonus_opens_its_screen(self):
        driver = self.open("?scene=GameTurfe&force-bonus=8&verbose=1")
        wait_started(driver)
        time.sleep(0.5)
        # The keyboard as on the desktop: Space plays the hand.
        for kind in ("keyDown", "keyUp"):
            driver.execute_cdp_cmd("Input.dispatchKeyEvent", {"type": kind, "key": " ", "code": "Space",
                                                              "windowsVirtualKeyCode": 32, "text": " " if kind == "keyDown" else ""})
        end = time.time() + 30
        while time.time() < end and not any("bonus state BONUS8" in e["message"] for e in driver.get_log("browser")):
            time.sleep(0.2)
        self.assertLess(time.time(), end, "no bonus screen")
        time.sleep(3)
        # The page's fullscreen button shows on the menu only: the race's prize panel fills this corner.
        self.assertFalse(driver.find_element(By.ID, "fullscreen").is_displayed(), "the fullscreen button lies over the table")
        web = screenshot(driver, "bonus-web")
        desktop = desktop_screenshot("bonus", ["--scene", "GameTurfe", "--force-bonus", "8", "--keys", "60:space",
                                               "--frames", "900"])
        share = differing_share(web, desktop)
        self.assertLess(share, 0.05, "the web bonus screen differs from the desktop's in %.1f%%" % (share * 100))

    def test_phone_viewports_fit_and_take_single_taps(self):
        for width, height in ((915, 412), (412, 915)):
            with self.subTest(viewport="%dx%d" % (width, height)):
                driver = self.open(width=width, height=height, mobile=True)
                wait_started(driver)
                fit = driver.execute_script("""const c = document.getElementById('canvas');
                    return [c.clientWidth, c.clientHeight, innerWidth, innerHeight, c.width, c.height, devicePixelRatio];""")
                self.assertEqual(fit[0:2], fit[2:4], "the canvas does not fill the screen")
                self.assertEqual(fit[4:6], [round(fit[0] * fit[6]), round(fit[1] * fit[6])], "the canvas is not at screen resolution")
                muted = stored(driver).get("OPTMUTE", 0)
                tap(driver, SPEAKER)
                wait_for(driver, "const s = JSON.parse(localStorage.getItem('reelhouse.settings') || '{}');"
                                 "return s.OPTMUTE !== undefined && s.OPTMUTE !== %d" % muted, what="mute")
                time.sleep(1.0)  # a second (synthetic) press would have toggled it back by now
                self.assertNotEqual(stored(driver)["OPTMUTE"], muted, "one tap pressed twice")
                screenshot(driver, "phone-%dx%d" % (width, height))
                tap(driver, TILES[0][0])
                wait_for(driver, "return Module.page.scene === 'GameClassic'", what="the table by touch")
                self.assertNoConsoleErrors(driver)

    def test_app_open_ad_on_return_to_the_page(self):
        driver = self.open("?verbose=1")
        wait_started(driver)
        time.sleep(11)  # the app-open ad keeps its distance from the start
        game = driver.current_window_handle
        driver.get_log("browser")  # what the start logged
        driver.switch_to.new_window("tab")  # the game's page is hidden (not merely unfocused) ...
        time.sleep(1.5)
        driver.close()
        driver.switch_to.window(game)  # ... and visible again
        end = time.time() + 15
        logs = []
        while time.time() < end and not any("Displayed app open ad" in m for m in logs):
            logs += [e["message"] for e in driver.get_log("browser")]
            time.sleep(0.2)
        self.assertTrue(any("Minimised: paused" in m for m in logs), "the hidden page was not paused")
        self.assertTrue(any("Displayed app open ad" in m for m in logs), "no app-open ad on return")
        # The page's fullscreen button keeps off the ad (its badge and close button) while it is up.
        fullscreen = driver.find_element(By.ID, "fullscreen")
        wait_for(driver, "return Module.page.covered", what="the ad covering the screen")
        self.assertFalse(fullscreen.is_displayed(), "the fullscreen button lies over the ad")
        screenshot(driver, "app-open")
        end = time.time() + 15  # Escape closes the ad once its close button is up
        while time.time() < end and page(driver, "covered"):
            for kind in ("keyDown", "keyUp"):
                driver.execute_cdp_cmd("Input.dispatchKeyEvent", {"type": kind, "key": "Escape", "code": "Escape",
                                                                  "windowsVirtualKeyCode": 27})
            time.sleep(0.5)
        self.assertFalse(page(driver, "covered"), "the ad did not close")
        self.assertTrue(fullscreen.is_displayed(), "the fullscreen button did not come back after the ad")

    def test_second_visit_plays_offline(self):
        driver = self.open()
        wait_started(driver)
        driver.execute_script("navigator.serviceWorker.ready.then((r) => { window.offlineCopy = r; });")
        wait_for(driver, "return window.offlineCopy && offlineCopy.active && offlineCopy.active.state === 'activated'",
                 timeout=60, what="the offline copy")
        self.server.stop()
        try:
            driver.refresh()
            wait_started(driver)
            self.assertEqual(page(driver, "scene"), "MainMenu")
            time.sleep(1.0)
            screenshot(driver, "offline")
        finally:
            type(self).server = Server(ARGS.page)

    def test_damaged_settings_are_set_aside(self):
        driver = self.open(before_page="localStorage.setItem('reelhouse.settings', '{\"PCREDIT\": 12');")
        wait_started(driver)
        self.assertEqual(driver.execute_script("return localStorage.getItem('reelhouse.settings.damaged')"),
                         '{"PCREDIT": 12')
        self.assertIsNone(driver.execute_script("return localStorage.getItem('reelhouse.settings')"))
        # The game goes on with a fresh wallet, and keeps what is played.
        click(driver, TILES[0][0])
        wait_for(driver, "return Module.page.scene === 'GameClassic'")
        time.sleep(0.5)
        click(driver, PLAY)
        wait_for(driver, "const s = JSON.parse(localStorage.getItem('reelhouse.settings') || '{}');"
                         "return s.PCREDIT !== undefined && s.PCREDIT < 8000 + 1000", what="a fresh, saved wallet")

    def test_refused_storage_shows_the_store_notice(self):
        driver = self.open("?verbose=1", before_page="Object.defineProperty(window, 'localStorage', "
                                                      "{get() { throw new DOMException('denied', 'SecurityError'); }});")
        wait_started(driver)
        time.sleep(1.0)
        logs = [e["message"] for e in driver.get_log("browser")]
        self.assertTrue(any("refuses its storage" in m for m in logs), "no word of the refused storage")
        notice = screenshot(driver, "store-refused")
        plain = self.open()
        wait_started(plain)
        time.sleep(1.0)
        # The notice covers the top of the menu: the two pictures differ there.
        self.assertGreater(differing_share(notice, screenshot(plain, "store-fine")), 0.02)


    def test_storage_that_fills_up_is_told_and_saves_again(self):
        driver = self.open("?verbose=1")
        wait_started(driver)
        click(driver, TILES[0][0])
        wait_for(driver, "return Module.page.scene === 'GameClassic'")
        time.sleep(0.5)
        before = stored(driver)
        credit = before.get("PCREDIT", 8000)
        # The storage fills up: every write is refused; the set the game tried to keep is noted.
        driver.execute_script("""
            window.realSetItem = Storage.prototype.setItem;
            Storage.prototype.setItem = function (name, text) {
                if (name === 'reelhouse.settings') window.refused = JSON.parse(text);
                throw new DOMException('the quota is used up', 'QuotaExceededError'); };""")
        click(driver, PLAY)
        seen = []

        def wait_log(text, timeout=30):
            end = time.time() + timeout
            while time.time() < end:
                seen.extend(e["message"] for e in driver.get_log("browser"))
                if any(text in m for m in seen):
                    return
                time.sleep(0.2)
            raise AssertionError("no log line with " + repr(text) + " in " + repr(seen))

        wait_log("Store notice shown: Your progress cannot be saved")
        self.assertTrue(any("QuotaExceededError" in m for m in seen), seen)
        screenshot(driver, "store-full")
        changed_from(lambda: driver.execute_script("return window.refused") or before, before, what="the refused hand")
        self.assertEqual(stored(driver).get("PCREDIT", 8000), credit)
        # Room again: the next hand saves the whole set, and the player is told.
        driver.execute_script("Storage.prototype.setItem = window.realSetItem;")
        time.sleep(3.0)  # the first hand ends (a win counted up)
        held = driver.execute_script("return window.refused.PCREDIT")
        click(driver, PLAY)
        try:
            wait_log("Store notice shown: Saving works again", timeout=10)
        except AssertionError:
            # Something came up over the table (an ad, the count-up of a win): the next press plays.
            click(driver, PLAY)
            wait_log("Store notice shown: Saving works again")
        screenshot(driver, "store-saves-again")
        shown = settled_credit(driver)
        # The second hand plays on from the first one's credit, which only the game held.
        self.assertGreaterEqual(shown - (held - 5), 0)
        self.assertLess(shown, held + 1000)
        before = stored(driver)
        # What is stored is what the game holds: the reload starts from it.
        driver.refresh()
        wait_started(driver)
        time.sleep(1.0)
        self.assertEqual(stored(driver), before)
        self.assertEqual(stored(driver)["PCREDIT"], shown)


def main():
    global ARGS
    ap = argparse.ArgumentParser()
    ap.add_argument("--page", required=True)
    ap.add_argument("--desktop", required=True)
    ARGS, rest = ap.parse_known_args()
    ARGS.tmp = tempfile.mkdtemp(prefix="reelhouse-web-")
    try:
        result = unittest.main(argv=[sys.argv[0]] + rest, exit=False, verbosity=2).result
    finally:
        shutil.rmtree(ARGS.tmp, ignore_errors=True)
    return 0 if result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
