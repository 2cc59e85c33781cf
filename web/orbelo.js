// Orbelo in the browser: the page around the model core (orbelo-core.js and
// .wasm). The same file runs as the page's script and as the worker that
// tries each load first, so that a model that takes too long to read cannot
// hold the page.
//
// URL parameters:
//   model=NAME        a sample (models/NAME) or a URL of the same origin
//   size=WxH          the canvas in device pixels instead of the window's size
//   pointer=X,Y       the pointer over the canvas for the first picture
//   glasses=red-green|red-blue, background=black|white, mono=1, view=KEYWORD,
//   lang=en|de        as orbelo-render's options of the same names
'use strict';

(function () {
  const MAX_MODEL_BYTES = 32760; // the reader's limit; one byte more shows its message
  const LOAD_TIME_LIMIT_MS = 10000;
  const LONG_PRESS_MS = 500;
  const OPTION = { stereo: 1, black: 2, red_blue: 4, german: 16 };

  const TEXTS = {
    en: {
      open: 'Open', sample: 'Sample', view: 'View', find: 'Find:', stereo: '3d-vision',
      glasses: 'Glasses', red_green: 'red/green', red_blue: 'red/blue', background: 'Background',
      black: 'black', white: 'white', colours: 'Colours', save_picture: 'Save picture', cancel: 'Cancel',
      language: 'Deutsch', no_view: '(none)', info: '{name}: {points} points, {lines} lines',
      too_slow: 'Loading "{name}" took longer than {seconds} s and was stopped.',
      no_fetch: 'The model "{name}" could not be fetched ({reason}).',
      other_origin: 'Only models of this site can be opened by their address: "{name}".',
      no_core: 'The viewer could not be started ({reason}). Pages opened from a file may not load WebAssembly in this browser: serve the folder, for example with "python3 -m http.server".',
      drop: 'Drop a .3DL file here',
    },
    de: {
      open: 'Öffnen', sample: 'Beispiel', view: 'Ansicht', find: 'Suchwort:', stereo: '3D-Sicht',
      glasses: 'Brille', red_green: 'rot/grün', red_blue: 'rot/blau', background: 'Hintergrund',
      black: 'schwarz', white: 'weiß', colours: 'Farben', save_picture: 'Bild speichern', cancel: 'Abbrechen',
      language: 'English', no_view: '(keine)', info: '{name}: {points} Punkte, {lines} Linien',
      too_slow: 'Das Laden von "{name}" dauerte länger als {seconds} s und wurde abgebrochen.',
      no_fetch: 'Das Modell "{name}" konnte nicht geholt werden ({reason}).',
      other_origin: 'Nur Modelle dieser Seite lassen sich über ihre Adresse öffnen: "{name}".',
      no_core: 'Der Betrachter konnte nicht starten ({reason}). Aus einer Datei geöffnete Seiten dürfen in diesem Browser kein WebAssembly laden: die Seite über einen Server öffnen, etwa mit "python3 -m http.server".',
      drop: '.3DL-Datei hier ablegen',
    },
  };

  // --- The model core -----------------------------------------------------

  function makeCore() {
    return createOrbeloCore({ locateFile: (file) => file });
  }

  function withString(core, text, use) {
    const size = core.lengthBytesUTF8(text) + 1;
    const at = core._malloc(size);
    core.stringToUTF8(text, at, size);
    try {
      return use(at);
    } finally {
      core._free(at);
    }
  }

  // A file name the module's file system can hold, as the messages show it.
  function fileName(name) {
    const base = String(name).split(/[\\/]/).pop().replace(/[\0]/g, '');
    return base === '' || base === '.' || base === '..' ? 'model.3DL' : base;
  }

  // Loads the bytes as the viewer loads a file; returns the reader's
  // messages in both languages.
  function loadInCore(core, request) {
    for (const [bit, on] of request.options)
      core._orbelo_set_option(bit, on ? 1 : 0);
    withString(core, request.search, (at) => core._orbelo_set_search(at));
    const name = fileName(request.name);
    try { core.FS.mkdir('/models'); } catch (e) { /* made before */ }
    core.FS.chdir('/models');
    core.FS.writeFile(name, new Uint8Array(request.bytes));
    withString(core, name, (at) => core._orbelo_load(at, request.width, request.height));
    core.FS.unlink(name);
    const messages = [];
    for (let i = 0; i < core._orbelo_message_count(); ++i) {
      const field = (f) => core.UTF8ToString(core._orbelo_message(i, f));
      messages.push({ en: [field(0), field(1)], de: [field(2), field(3)] });
    }
    return { messages };
  }

  // --- The worker: tries a load and says how it went -----------------------

  if (typeof document === 'undefined') {
    importScripts('orbelo-core.js');
    const ready = makeCore().then((core) => {
      core._orbelo_reset_settings();
      return core;
    });
    self.onmessage = async (event) => {
      const core = await ready;
      self.postMessage(loadInCore(core, event.data));
    };
    return;
  }

  // --- The page ------------------------------------------------------------

  const $ = (id) => document.getElementById(id);
  const canvas = $('view');
  const context = canvas.getContext('2d', { alpha: false });
  const params = new URLSearchParams(location.search);
  const samples = document.body.dataset.samples.split(' ').filter((s) => s !== '');

  const page = {
    core: null,
    language: (params.get('lang') || navigator.language || 'en').toLowerCase().startsWith('de') ? 'de' : 'en',
    modelName: '',
    bytes: null,
    messages: [],   // of the last load, both languages
    notes: [],      // the page's own, as [key, values]
    fixedSize: null,
    pointer: null,  // over the canvas, in device pixels
    dirty: false,
    frames: 0,      // pictures drawn, for the benchmark
    drawTimes: null, // milliseconds of each, when the benchmark asks
    buttonTimer: 0,
    longPress: 0,
    stereo: params.get('mono') !== '1',
    redBlue: params.get('glasses') === 'red-blue',
    black: params.get('background') !== 'white',
  };
  window.orbelo = page;

  function text(key, values) {
    let t = TEXTS[page.language][key];
    for (const [k, v] of Object.entries(values || {}))
      t = t.split('{' + k + '}').join(String(v));
    return t;
  }

  function parseSize(value) {
    const m = /^(\d+)x(\d+)$/.exec(value || '');
    return m && +m[1] > 0 && +m[2] > 0 ? { width: +m[1], height: +m[2] } : null;
  }

  function parsePoint(value) {
    const m = /^(-?\d+),(-?\d+)$/.exec(value || '');
    return m ? { x: +m[1], y: +m[2] } : null;
  }

  // The canvas in device pixels: the stage's size times the pixel ratio.
  function frameSize() {
    if (page.fixedSize)
      return page.fixedSize;
    const box = $('stage').getBoundingClientRect();
    const ratio = window.devicePixelRatio || 1;
    return { width: Math.max(1, Math.round(box.width * ratio)), height: Math.max(1, Math.round(box.height * ratio)) };
  }

  function options() {
    return [[OPTION.stereo, page.stereo], [OPTION.black, page.black], [OPTION.red_blue, page.redBlue],
      [OPTION.german, page.language === 'de']];
  }

  function applyOptions() {
    for (const [bit, on] of options())
      page.core._orbelo_set_option(bit, on ? 1 : 0);
  }

  function hex(value) {
    return '#' + value.toString(16).padStart(6, '0');
  }

  function showTexts() {
    document.documentElement.lang = page.language;
    for (const element of document.querySelectorAll('[data-text]'))
      element.textContent = text(element.dataset.text);
    $('language').textContent = text('language');
    const core = page.core;
    if (!core)
      return;
    const saved = $('saved');
    saved.options[0].textContent = text('no_view');
    $('info').textContent = text('info', { name: page.modelName, points: core._orbelo_point_count(),
      lines: core._orbelo_polyline_count() });
    const lines = page.messages.map((m) => m[page.language][0] + ': ' + m[page.language][1]);
    for (const [key, values] of page.notes)
      lines.push(text(key, values));
    $('messages').textContent = lines.join('\n');
    showTitle();
  }

  function showTitle() {
    const title = page.core.UTF8ToString(page.core._orbelo_title());
    $('title').textContent = title;
    document.title = 'Orbelo - ' + title;
  }

  function requestDraw() {
    if (!page.dirty) {
      page.dirty = true;
      requestAnimationFrame(draw);
    }
  }

  function draw() {
    const started = performance.now();
    page.dirty = false;
    const core = page.core;
    const at = core._orbelo_render();
    const width = core._orbelo_frame_width();
    const height = core._orbelo_frame_height();
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
    }
    const pixels = new Uint8ClampedArray(core.HEAPU8.buffer, at, width * height * 4);
    context.putImageData(new ImageData(pixels, width, height), 0, 0);
    page.frames += 1;
    if (page.drawTimes)
      page.drawTimes.push(performance.now() - started);
  }

  // A view as the view command starts it, with the pointer where it is.
  function startView() {
    const core = page.core;
    const size = frameSize();
    applyOptions();
    withString(core, $('search').value, (at) => core._orbelo_set_search(at));
    const p = page.pointer;
    core._orbelo_start_view(size.width, size.height, p ? p.x : -1, p ? p.y : -1);
    if (page.fixedSize) {
      canvas.style.width = size.width / (window.devicePixelRatio || 1) + 'px';
      canvas.style.height = size.height / (window.devicePixelRatio || 1) + 'px';
    }
    $('left').value = hex(core._orbelo_eye_colour(0));
    $('right').value = hex(core._orbelo_eye_colour(1));
    showTitle();
    requestDraw();
  }

  function runInWorker(request) {
    return new Promise((resolve, reject) => {
      let worker;
      try {
        worker = new Worker('orbelo.js');
      } catch (e) {
        resolve(null); // no worker here (a page from a file): load directly
        return;
      }
      const timer = setTimeout(() => {
        worker.terminate();
        reject(new Error('too slow'));
      }, LOAD_TIME_LIMIT_MS);
      worker.onmessage = (event) => {
        clearTimeout(timer);
        worker.terminate();
        resolve(event.data);
      };
      worker.onerror = (event) => {
        event.preventDefault();
        clearTimeout(timer);
        worker.terminate();
        resolve(null);
      };
      worker.postMessage(request);
    });
  }

  // Opens model bytes under a name: the worker reads them first within the
  // time limit; then the page's own core reads them for the view.
  async function openModel(name, bytes) {
    const core = page.core;
    const size = frameSize();
    const request = { name, bytes: bytes.slice(0, MAX_MODEL_BYTES + 1), options: options(),
      search: $('search').value, width: size.width, height: size.height };
    page.notes = [];
    page.modelName = fileName(name);
    let outcome;
    try {
      await runInWorker({ ...request, bytes: request.bytes.slice(0) });
      outcome = loadInCore(core, request);
    } catch (e) {
      page.notes.push(['too_slow', { name: page.modelName, seconds: LOAD_TIME_LIMIT_MS / 1000 }]);
      core._orbelo_show_logo(size.width, size.height);
      outcome = { messages: [] };
    }
    page.messages = outcome.messages;
    $('search').value = core.UTF8ToString(core._orbelo_search());
    const saved = $('saved');
    saved.length = 1;
    for (let i = 0; i < core._orbelo_saved_view_count(); ++i) {
      const keyword = core.UTF8ToString(core._orbelo_saved_view_keyword(i));
      saved.add(new Option(keyword, keyword));
    }
    saved.value = '';
    showTexts();
    startView();
  }

  // At most one byte over the limit is read: enough for the reader to refuse it.
  async function readLimited(response) {
    const reader = response.body.getReader();
    const parts = [];
    let total = 0;
    while (total <= MAX_MODEL_BYTES) {
      const { done, value } = await reader.read();
      if (done)
        break;
      parts.push(value);
      total += value.length;
    }
    reader.cancel().catch(() => {});
    const bytes = new Uint8Array(Math.min(total, MAX_MODEL_BYTES + 1));
    let at = 0;
    for (const part of parts) {
      const take = Math.min(part.length, bytes.length - at);
      bytes.set(part.subarray(0, take), at);
      at += take;
    }
    return bytes.buffer;
  }

  async function openAddress(name) {
    const address = samples.includes(name) ? 'models/' + name : name;
    let url;
    try {
      url = new URL(address, location.href);
    } catch (e) {
      url = null;
    }
    if (!url || (url.origin !== location.origin && !(url.protocol === 'file:' && location.protocol === 'file:'))) {
      showLogo(name, ['other_origin', { name }]);
      return;
    }
    try {
      const response = await fetch(url, { credentials: 'same-origin' });
      if (!response.ok)
        throw new Error(response.status + ' ' + response.statusText);
      await openModel(decodeURIComponent(url.pathname), await readLimited(response));
      $('sample').value = samples.includes(name) ? name : '';
    } catch (e) {
      showLogo(name, ['no_fetch', { name, reason: e.message }]);
    }
  }

  // A model that could not be had: its note, and the logo as the viewer shows it.
  function showLogo(name, note) {
    const size = frameSize();
    page.core._orbelo_show_logo(size.width, size.height);
    page.modelName = fileName(name);
    page.messages = [];
    page.notes = [note];
    $('saved').length = 1;
    $('sample').value = '';
    showTexts();
    startView();
  }

  async function openFile(file) {
    if (!file)
      return;
    await openModel(file.name, await file.slice(0, MAX_MODEL_BYTES + 1).arrayBuffer());
    $('sample').value = '';
  }

  function savePicture() {
    const core = page.core;
    const size = core._orbelo_png();
    const bytes = core.HEAPU8.slice(core._orbelo_png_data(), core._orbelo_png_data() + size);
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], { type: 'image/png' }));
    link.download = page.modelName.replace(/\.[^.]*$/, '') + '.png';
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  }

  // --- Pointer and buttons -------------------------------------------------

  function devicePoint(event) {
    const box = canvas.getBoundingClientRect();
    return {
      x: Math.floor((event.clientX - box.left) * canvas.width / Math.max(box.width, 1)),
      y: Math.floor((event.clientY - box.top) * canvas.height / Math.max(box.height, 1)),
    };
  }

  function movePointer(event) {
    page.pointer = devicePoint(event);
    page.core._orbelo_pointer(page.pointer.x, page.pointer.y);
    requestDraw();
  }

  // The buttons held now; a held button acts again when the core says.
  function setButtons(buttons) {
    clearTimeout(page.buttonTimer);
    afterButtons(page.core._orbelo_buttons(buttons, performance.now() * 1000));
  }

  function afterButtons(due) {
    showTitle();
    requestDraw();
    if (page.core._orbelo_take_view_menu())
      openMenu();
    if (due >= 0) {
      page.buttonTimer = setTimeout(() => afterButtons(page.core._orbelo_tick(performance.now() * 1000)),
        Math.max(0, due / 1000 - performance.now()));
    }
  }

  function openMenu() {
    const menu = $('menu');
    const p = page.pointer || { x: 0, y: 0 };
    const ratio = canvas.width / Math.max(canvas.getBoundingClientRect().width, 1);
    menu.style.left = Math.round(p.x / ratio) + 'px';
    menu.style.top = Math.round(p.y / ratio) + 'px';
    menu.classList.add('open');
    $('menu-save').focus();
  }

  function closeMenu() {
    $('menu').classList.remove('open');
  }

  canvas.addEventListener('pointermove', (event) => {
    if (page.core)
      movePointer(event);
    if (page.longPress && event.pointerType === 'touch') {
      const p = devicePoint(event);
      if (Math.hypot(p.x - page.longPress.x, p.y - page.longPress.y) > 10 * (window.devicePixelRatio || 1)) {
        clearTimeout(page.longPress.timer);
        page.longPress = 0;
      }
    }
  });

  canvas.addEventListener('pointerdown', (event) => {
    if (!page.core)
      return;
    closeMenu();
    canvas.setPointerCapture(event.pointerId);
    movePointer(event);
    if (event.pointerType === 'touch') {
      // A tap is a left click, a long press the right button.
      const p = devicePoint(event);
      page.longPress = { x: p.x, y: p.y, timer: setTimeout(() => {
        page.longPress = 0;
        setButtons(2);
        setButtons(0);
      }, LONG_PRESS_MS) };
      return;
    }
    setButtons(event.buttons);
  });

  canvas.addEventListener('pointerup', (event) => {
    if (!page.core)
      return;
    if (event.pointerType === 'touch') {
      if (page.longPress) {
        clearTimeout(page.longPress.timer);
        page.longPress = 0;
        setButtons(1);
        setButtons(0);
      }
      return;
    }
    setButtons(event.buttons);
  });

  canvas.addEventListener('pointercancel', () => {
    if (page.core)
      setButtons(0);
  });
  canvas.addEventListener('contextmenu', (event) => event.preventDefault());

  // --- The controls --------------------------------------------------------

  function setupControls() {
    const sample = $('sample');
    sample.add(new Option('', ''));
    for (const name of samples)
      sample.add(new Option(name, name));
    sample.addEventListener('change', () => {
      if (sample.value !== '')
        openAddress(sample.value);
    });
    $('saved').add(new Option('', ''));
    $('saved').addEventListener('change', () => {
      if ($('saved').value !== '') {
        $('search').value = $('saved').value;
        startView();
      }
    });
    $('file').addEventListener('change', () => openFile($('file').files[0]));
    $('search').addEventListener('input', startView);
    $('stereo').checked = page.stereo;
    $('stereo').addEventListener('change', () => { page.stereo = $('stereo').checked; startView(); });
    $('glasses').value = page.redBlue ? 'red-blue' : 'red-green';
    $('glasses').addEventListener('change', () => { page.redBlue = $('glasses').value === 'red-blue'; startView(); });
    $('background').value = page.black ? 'black' : 'white';
    $('background').addEventListener('change', () => { page.black = $('background').value === 'black'; startView(); });
    const setColours = () => {
      const value = (input) => parseInt(input.value.slice(1), 16);
      page.core._orbelo_set_eye_colours(page.black ? 1 : 0, page.redBlue ? 1 : 0, value($('left')), value($('right')));
      startView();
    };
    $('left').addEventListener('input', setColours);
    $('right').addEventListener('input', setColours);
    $('save').addEventListener('click', savePicture);
    $('menu-save').addEventListener('click', () => { closeMenu(); savePicture(); });
    $('menu-close').addEventListener('click', closeMenu);
    $('language').addEventListener('click', () => {
      page.language = page.language === 'de' ? 'en' : 'de';
      applyOptions();
      showTexts();
    });

    document.addEventListener('dragover', (event) => {
      event.preventDefault();
      document.body.classList.add('dragging');
    });
    document.addEventListener('dragleave', () => document.body.classList.remove('dragging'));
    document.addEventListener('drop', (event) => {
      event.preventDefault();
      document.body.classList.remove('dragging');
      openFile(event.dataTransfer.files[0]);
    });

    if (!page.fixedSize) {
      // A new size starts the view again at that size, as a new window would.
      let last = '';
      new ResizeObserver(() => {
        const size = frameSize();
        const key = size.width + 'x' + size.height;
        if (page.core && key !== last && last !== '')
          startView();
        last = key;
      }).observe($('stage'));
    }
  }

  async function start() {
    page.fixedSize = parseSize(params.get('size'));
    if (page.fixedSize)
      $('stage').classList.add('fixed');
    setupControls();
    showTexts();
    try {
      page.core = await makeCore();
      page.core._orbelo_reset_settings();
    } catch (e) {
      $('messages').textContent = text('no_core', { reason: e && e.message ? e.message : String(e) });
      return;
    }
    await openAddress(params.get('model') || '3DLOGO.3DL');
    if (params.get('view') !== null) {
      $('search').value = params.get('view');
      startView();
    }
    // The pointer of the URL stands there also after a saved view, as
    // orbelo-render's --pointer.
    const pointer = parsePoint(params.get('pointer'));
    if (pointer) {
      page.pointer = pointer;
      page.core._orbelo_pointer(pointer.x, pointer.y);
      requestDraw();
    }
    page.ready = true;
  }

  start();
})();
