// The page's side of the web build (emcc --pre-js): the canvas fills the window, the data folder is
// kept in the browser's IndexedDB, the save goes to disk when the page is hidden or left, sound starts
// on the first tap, and the save is exported and imported as a JSON file.
var Module = typeof Module !== "undefined" ? Module : {};
(function () {
  "use strict";
  // Where the game keeps its data with Emscripten's HOME (the same path as on the desktop).
  var dataDir = "/home/web_user/.local/share/idle-warden";
  var exportFile = "/tmp/idle-warden-save.json";
  var importFile = dataDir + "/web-import.json";
  var params = new URLSearchParams(window.location.search);
  var status = document.getElementById("status");
  var syncing = false;
  var syncAgain = false;
  var leaving = false;

  Module.canvas = document.getElementById("canvas");
  Module.arguments = ["--size", Math.max(1, window.innerWidth) + "x" + Math.max(1, window.innerHeight)];
  // ?seed=N seeds the game's random source; ?headless runs without drawing; ?script=- opens step mode: the frames then run only as
  // the commands of Module.iwStep(line) ask, each answered with one line of JSON as `--script -`
  // answers it (docs/automation.md).
  if (params.has("seed")) {
    Module.arguments.push("--seed", params.get("seed"));
  }
  if (params.has("headless")) {
    Module.arguments.push("--headless"); // frames without drawing, as the desktop's --headless
  }
  if (params.get("script") === "-") {
    Module.arguments.push("--script", "-");
  }
  Module.iwStep = function (line) {
    return Module.ccall("iw_script_step", "string", ["string"], [line]);
  };
  Module.setStatus = function (text) {
    if (status) {
      status.textContent = text;
      status.style.display = text ? "block" : "none";
    }
  };
  Module.monitorRunDependencies = function (left) {
    Module.setStatus(left ? "Loading…" : "");
  };
  Module.print = function (text) { console.log(text); };
  Module.printErr = function (text) { console.warn(text); };

  // Writes what changed in the data folder to IndexedDB: one write at a time; a call during a write
  // gets one more write after it, and every caller's `done` is called once its changes are written.
  var waiting = [];
  Module.iwSyncSaves = function (done) {
    if (done) {
      waiting.push(done);
    }
    if (syncing) {
      syncAgain = true;
      return;
    }
    syncing = true;
    var callers = waiting;
    waiting = [];
    FS.syncfs(false, function (error) {
      syncing = false;
      if (error) {
        console.warn("Saving to the browser's storage failed: " + error);
      }
      callers.forEach(function (f) { f(error); });
      if (syncAgain) {
        syncAgain = false;
        Module.iwSyncSaves();
      }
    });
  };

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    FS.mkdirTree(dataDir);
    FS.mount(IDBFS, {}, dataDir);
    addRunDependency("iw-saves");
    FS.syncfs(true, function (error) {
      if (error) {
        console.warn("Reading the browser's storage failed: " + error);
      }
      removeRunDependency("iw-saves");
    });
  });
  Module.postRun = Module.postRun || [];
  Module.postRun.push(function () {
    Module.setStatus("");
    // The autosave writes into the file system; this carries it to IndexedDB.
    setInterval(function () { if (!leaving) Module.iwSyncSaves(); }, 2000);
  });

  // The time each main-loop frame takes in the game, for the browser test's figures.
  var frameStart = 0;
  Module.iwFrames = { count: 0, total: 0, max: 0 };
  Module.preMainLoop = function () { frameStart = performance.now(); };
  Module.postMainLoop = function () {
    var ms = performance.now() - frameStart;
    var f = Module.iwFrames;
    f.count++;
    f.total += ms;
    f.max = Math.max(f.max, ms);
  };

  // Hidden or left: the game's pause, which writes the save, then IndexedDB at once.
  function hidden(isHidden) {
    if (!leaving && Module._iw_page_hidden) {
      Module._iw_page_hidden(isHidden ? 1 : 0);
    }
  }
  document.addEventListener("visibilitychange", function () { hidden(document.visibilityState === "hidden"); });
  window.addEventListener("pagehide", function () { hidden(true); });
  window.addEventListener("pageshow", function (event) { if (event.persisted) hidden(false); });

  // Browsers start sound only after the player has touched the page.
  function resumeAudio() {
    var sdl = Module.SDL2;
    if (sdl && sdl.audioContext && sdl.audioContext.state === "suspended") {
      sdl.audioContext.resume();
    }
  }
  ["pointerdown", "touchend", "keydown"].forEach(function (name) {
    window.addEventListener(name, resumeAudio, true);
  });

  // Export: the same JSON as the export-save command, downloaded as a file.
  Module.iwExportSave = function () {
    if (!Module._iw_export_save || Module._iw_export_save() !== 0) {
      return null;
    }
    var text = FS.readFile(exportFile, { encoding: "utf8" });
    FS.unlink(exportFile);
    return text;
  };
  // Import: kept beside the save and taken in by the next start (the running game would otherwise
  // write its own state over it), then the page reloads.
  Module.iwImportSave = function (text, done) {
    leaving = true;
    FS.writeFile(importFile, text);
    Module.iwSyncSaves(function () {
      if (done) {
        done();
      } else {
        window.location.reload();
      }
    });
  };

  function wireButtons() {
    var exportButton = document.getElementById("export-save");
    var importButton = document.getElementById("import-save");
    var fileInput = document.getElementById("import-file");
    if (exportButton) {
      exportButton.addEventListener("click", function () {
        var text = Module.iwExportSave();
        if (text === null) {
          alert("There is no save to export yet.");
          return;
        }
        var link = document.createElement("a");
        link.href = URL.createObjectURL(new Blob([text], { type: "application/json" }));
        link.download = "idle-warden-save.json";
        document.body.appendChild(link);
        link.click();
        setTimeout(function () { URL.revokeObjectURL(link.href); link.remove(); }, 1000);
      });
    }
    if (importButton && fileInput) {
      importButton.addEventListener("click", function () { fileInput.click(); });
      fileInput.addEventListener("change", function () {
        var file = fileInput.files && fileInput.files[0];
        if (!file) {
          return;
        }
        file.text().then(function (text) {
          if (confirm("Replace the game in this browser with the save in " + file.name + "?")) {
            Module.iwImportSave(text);
          }
        });
      });
    }
  }
  if (document.readyState === "loading") {
    window.addEventListener("DOMContentLoaded", wireButtons);
  } else {
    wireButtons();
  }
})();
