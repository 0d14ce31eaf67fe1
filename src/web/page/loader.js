// Starts the game: the menu's package first (with a progress bar), then the game itself, then the
// tables' package in the background (the screen takes no taps until it is in). Review options come as
// URL parameters (?scene=GameTurfe&force-bonus=8&lang=pt; seed=N fixes the hands, for tests).
"use strict";
(function () {
  const params = new URLSearchParams(location.search);
  const page = { frames: [], started: performance.now(), tablesReady: false, errors: [] };
  const fill = document.getElementById("fill");
  const status = document.getElementById("status");
  const busy = document.getElementById("busy");

  // URL parameter -> command-line option of the game. Only these: the rest of the options name files.
  const OPTIONS = { scene: "--scene", "force-bonus": "--force-bonus", lang: "--lang", ads: "--ads",
                    keys: "--keys", seed: "--seed", simulator: "--simulator", verbose: "--verbose" };
  const FLAGS = new Set(["--simulator", "--verbose"]);
  const args = ["--assets", "/assets"];  // where the menu's package is written
  for (const [name, value] of params) {
    const option = OPTIONS[name];
    if (!option) continue;
    args.push(option);
    if (!FLAGS.has(option)) args.push(value);
  }

  // The game's language follows the browser's list of languages (first one it speaks).
  function locale() {
    const spoken = ["pt", "es", "en"];
    for (const tag of navigator.languages || [navigator.language || "en"]) {
      if (spoken.includes(tag.slice(0, 2).toLowerCase())) return tag.replace("-", "_") + ".UTF-8";
    }
    return "en_US.UTF-8";
  }

  // Fetches one file, reporting bytes as they arrive (a compressed answer's length counts what
  // travels, so the share is capped).
  async function fetchBytes(url, onBytes) {
    const response = await fetch(url);
    if (!response.ok) throw new Error(url + ": " + response.status);
    const total = Number(response.headers.get("Content-Length")) || 0;
    if (!response.body) {
      const all = new Uint8Array(await response.arrayBuffer());
      onBytes(all.length, all.length);
      return all;
    }
    const chunks = [];
    const reader = response.body.getReader();
    let got = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      chunks.push(value);
      got += value.length;
      onBytes(Math.min(got, total || got), total || got);
    }
    const out = new Uint8Array(got);
    let at = 0;
    for (const chunk of chunks) {
      out.set(chunk, at);
      at += chunk.length;
    }
    onBytes(got, got);
    return out;
  }

  // A package: <name>.json lists its files, <name>.pack holds them one after the other.
  async function fetchPackage(name, onBytes) {
    const index = await (await fetch(name + ".json")).json();
    const data = await fetchBytes(name + ".pack", onBytes);
    return { index, data };
  }

  function writePackage(FS, pkg) {
    for (const file of pkg.index.files) {
      const dir = file.path.slice(0, file.path.lastIndexOf("/"));
      FS.mkdirTree(dir);
      FS.writeFile(file.path, pkg.data.subarray(file.start, file.end));
    }
  }

  function showProgress(fraction, text) {
    fill.style.width = Math.round(fraction * 100) + "%";
    if (text) status.textContent = text;
  }

  // Browsers start sound only after a gesture: the first tap or key wakes the audio.
  function wakeAudio() {
    const sdl = window.Module && Module.SDL2;
    if (sdl && sdl.audioContext && sdl.audioContext.state === "suspended") sdl.audioContext.resume();
  }
  for (const type of ["pointerdown", "touchend", "keydown"]) window.addEventListener(type, wakeAudio, true);

  // Fullscreen where the browser allows it; a phone then keeps to landscape when it can.
  const fullscreen = document.getElementById("fullscreen");
  if (document.fullscreenEnabled && !matchMedia("(display-mode: fullscreen), (display-mode: standalone)").matches) {
    fullscreen.style.display = "block";
    fullscreen.addEventListener("click", async () => {
      if (document.fullscreenElement) return document.exitFullscreen();
      try {
        await document.documentElement.requestFullscreen({ navigationUI: "hide" });
        if (screen.orientation && screen.orientation.lock) await screen.orientation.lock("landscape");
      } catch (e) { /* the browser said no: the page stays as it is */ }
    });
  }

  const menuFirst = !params.has("scene") || params.get("scene") === "MainMenu";
  const packages = menuFirst ? ["menu"] : ["menu", "tables"];
  const loaded = {};

  async function loadTables() {
    busy.style.display = "block";
    const bar = busy.firstElementChild;
    try {
      const pkg = await fetchPackage("tables", (got, total) => { bar.style.width = (100 * got / total) + "%"; });
      writePackage(Module.FS, pkg);
      Module.ccall("reelhouse_assets_arrived", null, ["string"], ["/more"]);
      page.tablesReady = true;
      keepOffline();
    } catch (e) {
      page.errors.push(String(e));
      status.textContent = "The tables could not be loaded: " + e;
    }
    busy.style.display = "none";
  }

  window.Module = {
    canvas: document.getElementById("canvas"),
    arguments: args,
    page,
    preRun: [function () {
      ENV.LANG = locale();
      Module.addRunDependency("packages");
      Promise.all(packages.map((name) => fetchPackage(name, (got, total) => {
        loaded[name] = [got, total];
        const sums = Object.values(loaded).reduce((a, b) => [a[0] + b[0], a[1] + b[1]], [0, 0]);
        showProgress(sums[0] / sums[1]);
      }))).then((pkgs) => {
        pkgs.forEach((pkg) => writePackage(Module.FS, pkg));
        if (!menuFirst) Module.FS.mkdirTree("/more");
        page.tablesReady = !menuFirst;
        Module.removeRunDependency("packages");
      }, (e) => { page.errors.push(String(e)); showProgress(0, "Loading failed: " + e); });
    }],
    // The game needs its whole picture (a table, a full-screen ad): the fullscreen button keeps off it.
    onScreenCovered(covered) {
      document.getElementById("fullscreen").classList.toggle("covered", covered);
    },
    onGameStarted() {
      document.getElementById("loading").style.display = "none";
      document.getElementById("turn").classList.add("playing");
      page.gameStartedAt = performance.now();
    },
    onFirstFrame() {
      page.firstFrameAt = performance.now();
      if (menuFirst) loadTables();
      else keepOffline();
    },
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
  };

  // The offline copy is made once the game has all its files (so it does not compete with them).
  function keepOffline() {
    if (!("serviceWorker" in navigator) || location.protocol === "file:") return;
    navigator.serviceWorker.register("sw.js").catch((e) => console.warn("No offline copy: " + e));
  }

  const script = document.createElement("script");
  script.src = "reelhouse.js";
  script.onerror = () => showProgress(0, "The game could not be loaded.");
  document.body.appendChild(script);
})();
