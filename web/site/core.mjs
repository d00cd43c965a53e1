// The editor's core (WebEditor.cpp in WebAssembly) behind functions of plain values. The
// editing rules, the key map, the file formats, the download names, every wording and every
// place on the page are the core's; this file only moves values across: texts in, and out the
// records the core answers with, read by name.
import {kCoreWasm} from "./core_wasm.mjs";
import loadCore from "./quorl_core.mjs";

const encoder = new TextEncoder();
// Texts come back as they went in: a leading U+FEFF is a character of the text, not a mark.
const decoder = new TextDecoder("utf-8", {ignoreBOM: true});

// `values` read by name, where a name it does not hold (a misspelling) is an error rather than
// undefined; `what` says what the names are, for the error. The names it holds are plain
// properties, read at a plain property's speed (the page reads the layout's on every key); only
// a name it does not hold reaches the prototype, which throws.
export function namedValues(what, values) {
    const unknownName = new Proxy(Object.create(null), {
        get(_, name) {
            if (typeof name === "string") throw new TypeError(`the core has no ${what} named "${name}"`);
            return undefined;
        },
    });
    return Object.freeze(Object.assign(Object.create(unknownName), values));
}

// Base64 `text` as bytes.
function bytesOfBase64(text) {
    if (typeof Uint8Array.fromBase64 === "function") return Uint8Array.fromBase64(text);
    const binary = atob(text);
    const bytes = new Uint8Array(binary.length);
    for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
    return bytes;
}

// The core's WebAssembly, which the build puts into the page (web/MakePage.mjs): the page
// starts without asking for a file, which no hiccup of the network can fail, and it works
// opened from disk, where a browser fetches nothing.
const coreWasm = () => bytesOfBase64(kCoreWasm);

// The core compiled and started at once, on this thread: the browser compiles each of its
// functions when it is first called, so this takes a millisecond or two, where compiling it
// asynchronously waits on the browser's other threads (tens of milliseconds on a busy
// machine).
function loadCoreAtOnce() {
    let refused = null;
    const loaded = loadCore({
        instantiateWasm(imports, receiveInstance) {
            try {
                const compiled = new WebAssembly.Module(coreWasm());
                const instance = new WebAssembly.Instance(compiled, imports);
                receiveInstance(instance, compiled);
                return instance.exports;
            } catch (error) {
                refused = error;
                throw error;
            }
        },
    });
    // The loader only logs a refusal (a policy without WebAssembly), and would wait for ever.
    if (refused) throw refused;
    return loaded;
}

export async function startCore(languages) {
    const module = await loadCoreAtOnce();

    // Calls `f` with each of `texts` (strings, or bytes) in the core's memory, as a pointer
    // and a length each.
    const withTexts = (texts, f) => {
        const pointers = [];
        const places = [];
        try {
            for (const text of texts) {
                const bytes = typeof text === "string" ? encoder.encode(text) : text;
                const pointer = module._malloc(bytes.length || 1);
                pointers.push(pointer);
                module.HEAPU8.set(bytes, pointer);
                places.push(pointer, bytes.length);
            }
            return f(...places);
        } finally {
            pointers.forEach((pointer) => module._free(pointer));
        }
    };
    // The record a call answered with at `pointer`, which is then freed; `call` names the call
    // for the error where the core refused it.
    const record = (pointer, call) => {
        if (!pointer) throw new TypeError(`the core refused the call ${call}`);
        try {
            let end = pointer;
            while (module.HEAPU8[end] !== 0) ++end;
            return JSON.parse(decoder.decode(module.HEAPU8.subarray(pointer, end)));
        } finally {
            module._free(pointer);
        }
    };
    const image = ({width, height, rgba}) => new ImageData(new Uint8ClampedArray(bytesOfBase64(rgba).buffer), width, height);
    // Save's and HTML's record with its bytes decoded.
    const fileToWrite = (file) => (file.ok ? {...file, bytes: bytesOfBase64(file.bytes)} : file);

    const description = record(module._quorl_interface(), "interface");
    const started = withTexts([languages.join(",")], (...list) => record(module._quorl_start(...list), "start"));

    return {
        language: started.language,
        // The file commands, by the numbers fileFailure takes: open, save, export.
        fileCommands: namedValues("file command", description.fileCommands),
        // The file dialogs' types as the pickers take them, [{description, extensions}]:
        // textFile, htmlFile.
        filters: namedValues("filter list", description.filters),
        // Where the page's bars, rows and markers stand (chart/PageLayout.h).
        layout: namedValues("layout value", description.layout),

        // The pictures the page is drawn from, by the desktop's picture generator (pic/):
        // {tiles: step tiles 0 to 4, unknown: the tile of any other step value, bar}, as
        // ImageData.
        pictures() {
            const {tiles, unknown, bar} = record(module._quorl_draw_pictures(), "draw_pictures");
            return {tiles: tiles.map(image), unknown: image(unknown), bar: image(bar)};
        },

        // A keydown: {command: whether the key is one of the chart's (the page keeps it from
        // the browser), changed}, where `changed` is what a rule changed: {nowMeasure,
        // maxMeasure, page}, as every rule below answers.
        pressKey: (event) =>
            withTexts([event.code ?? "", event.key ?? ""], (code, codeSize, key, keySize) =>
                record(module._quorl_press_key(code, codeSize, key, keySize, event.keyCode ?? 0, event.isComposing ? 1 : 0), "press_key"),
            ),
        pressMouse: (index, domButton, x) => record(module._quorl_press_mouse(index, domButton, x), "press_mouse"),
        previousPage: () => record(module._quorl_previous_page(), "previous_page"),
        nextPage: () => record(module._quorl_next_page(), "next_page"),
        shorten: () => record(module._quorl_shorten(), "shorten"),
        lengthen: () => record(module._quorl_lengthen(), "lengthen"),
        nowMeasure: () => module._quorl_now_measure(),
        maxMeasure: () => module._quorl_max_measure(),
        cursorRow: () => module._quorl_cursor_row(),
        rowStep: (row) => module._quorl_row_step(row),

        // What a screen reader reads of the page, in the editor's language. The names that no
        // command changes: {page, previousPage, nextPage, shortenChart, lengthenChart} (the
        // small buttons' by what they do). Takes the counters' captions as the page shows
        // them, for what whatChanged says of them.
        accessibleNames: (nowCaption, maxCaption) =>
            withTexts([nowCaption, maxCaption], (...places) => record(module._quorl_accessible_names(...places), "accessible_names")),
        // A counter read with its caption, both as the page shows them: "Now: 3".
        counterText: (caption, shown) =>
            withTexts([caption, shown], (...places) => record(module._quorl_counter_text(...places), "counter_text").text),
        // What a screen reader is told since it was last told: `said`, what to say now ("" for
        // nothing), and `renamed`, each page row that reads otherwise than it did, as {row,
        // name} (the first call names every row and says nothing). `pageFocused`: whether the
        // page holds the keyboard focus; `focusArrived`: whether it came to the page with this
        // command; `nowShown`, `maxShown`: the counters' values as shown.
        whatChanged: (pageFocused, focusArrived, nowShown, maxShown) =>
            record(module._quorl_what_changed(pageFocused ? 1 : 0, focusArrived ? 1 : 0, nowShown, maxShown), "what_changed"),

        // Open refuses a file larger than the program reads before reading it: {ok}, or {ok:
        // false, message}.
        refuseIfTooLarge: (name, size) =>
            withTexts([name], (...place) => record(module._quorl_open_too_large(...place, size), "open_too_large")),
        // Open: {ok: true, texts: {song, character, part}, warning}, with the warning to show
        // after the texts when their bytes look like UTF-8; or {ok: false, message} when the
        // file is refused (the chart then stays as it was).
        open: (name, bytes) => withTexts([name, bytes], (...places) => record(module._quorl_open(...places), "open")),
        // Why the browser could not read or write the file `name` ("" when the picker failed
        // before a file was chosen) in the file command `command` (one of fileCommands):
        // `error` is what the browser threw, a DOMException as a rule. {ok: false, message}.
        fileFailure(command, name, error) {
            if (!Number.isInteger(command)) throw new TypeError(`not a file command: ${command}`);
            const texts = [name, error?.name || "Error", error?.message ?? String(error)];
            return withTexts(texts, (...places) => record(module._quorl_file_failure(command, ...places), "file_failure"));
        },
        // Save and HTML, `dialogName` being the name the dialog offers: {ok: true, bytes,
        // downloadName: the name to download the file under}, or {ok: false, message} when it
        // cannot be written.
        save: (dialogName, texts) =>
            withTexts([dialogName, texts.song, texts.character, texts.part], (...places) =>
                fileToWrite(record(module._quorl_save(...places), "save")),
            ),
        exportPage: (dialogName, texts) =>
            withTexts([dialogName, texts.song, texts.character, texts.part], (...places) =>
                fileToWrite(record(module._quorl_export(...places), "export")),
            ),
    };
}
