// The editor's core (WebEditor.cpp in WebAssembly) behind functions of plain values. The
// editing rules, the file formats, every wording and every place on the page are the core's;
// this file only moves values across, and gives the page the core's named values.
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

// The core's WebAssembly, which the build puts into the page (web/MakePage.mjs): the page
// starts without asking for a file, which no hiccup of the network can fail, and it works
// opened from disk, where a browser fetches nothing.
function coreWasm() {
    if (typeof Uint8Array.fromBase64 === "function") return Uint8Array.fromBase64(kCoreWasm);
    const text = atob(kCoreWasm);
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
    return bytes;
}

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
    const cString = (pointer) => {
        let end = pointer;
        while (module.HEAPU8[end] !== 0) ++end;
        return decoder.decode(module.HEAPU8.subarray(pointer, end));
    };
    const resultParts = () =>
        Array.from({length: module._quorl_result_parts()}, (_, part) => {
            const data = module._quorl_result_part_data(part);
            return module.HEAPU8.slice(data, data + module._quorl_result_part_size(part));
        });
    // A file command's outcome: its parts, or the message that says why it failed.
    const outcome = (answer, call) => {
        if (answer < 0) throw new TypeError(`the core refused the call ${call}`);
        return answer > 0 ? {ok: true, parts: resultParts()} : {ok: false, message: decoder.decode(resultParts()[0])};
    };
    // Save's and HTML's outcome: the file's bytes, or why they cannot be written.
    const fileOutcome = (answer, call) => {
        const done = outcome(answer, call);
        return done.ok ? {ok: true, bytes: done.parts[0]} : done;
    };

    const description = JSON.parse(cString(module._quorl_interface()));
    withTexts([languages.join(",")], (...list) => module._quorl_start(...list));

    return {
        language: cString(module._quorl_language()),
        // The bits of what a rule changed: nowMeasure, maxMeasure, page.
        changed: namedValues("change", description.changed),
        // The file commands: open, save, export.
        fileCommands: namedValues("file command", description.fileCommands),
        // The file dialogs' filter lists: textFile, htmlFile.
        filters: namedValues("filter list", description.filters),
        // Where the page's bars, rows and markers stand (chart/PageLayout.h).
        layout: namedValues("layout value", description.layout),

        // The pictures the page is drawn from, by the desktop's picture generator (pic/):
        // {tiles: step tiles 0 to 4, unknown: the tile of any other step value, bar}, as
        // ImageData.
        pictures() {
            const {tileWidth, tileHeight, barWidth, barHeight} = description.pictures;
            if (module._quorl_draw_pictures() !== 1) throw new TypeError("the core drew no pictures");
            const images = resultParts().map((pixels, i) => {
                const [width, height] = i < 6 ? [tileWidth, tileHeight] : [barWidth, barHeight];
                return new ImageData(new Uint8ClampedArray(pixels.buffer), width, height);
            });
            return {tiles: images.slice(0, 5), unknown: images[5], bar: images[6]};
        },

        isCommandKey: (keyCode) => module._quorl_is_command_key(keyCode) !== 0,
        pressKey: (keyCode) => module._quorl_press_key(keyCode),
        pressMouse: (index, domButton, x) => module._quorl_press_mouse(index, domButton, x),
        previousPage: () => module._quorl_previous_page(),
        nextPage: () => module._quorl_next_page(),
        shorten: () => module._quorl_shorten(),
        lengthen: () => module._quorl_lengthen(),
        nowMeasure: () => module._quorl_now_measure(),
        maxMeasure: () => module._quorl_max_measure(),
        cursorRow: () => module._quorl_cursor_row(),
        rowStep: (row) => module._quorl_row_step(row),

        // What a screen reader reads of the page, in the editor's language. The names that no
        // command changes: the page's and the small buttons' (by what they do). Takes the
        // counters' captions as the page shows them, for what whatChanged says of them.
        accessibleNames(nowCaption, maxCaption) {
            withTexts([nowCaption, maxCaption], (...places) => module._quorl_accessible_names(...places));
            const [page, previousPage, nextPage, shortenChart, lengthenChart] = resultParts().map((text) => decoder.decode(text));
            return {page, previousPage, nextPage, shortenChart, lengthenChart};
        },
        // A counter read with its caption, both as the page shows them: "Now: 3".
        counterText: (caption, shown) =>
            withTexts([caption, shown], (...places) => {
                module._quorl_counter_text(...places);
                return decoder.decode(resultParts()[0]);
            }),
        // What a screen reader is told since it was last told: `said`, what to say now ("" for
        // nothing), and `renamed`, each page row that reads otherwise than it did, as {row,
        // name} (the first call names every row and says nothing). `pageFocused`: whether the
        // page holds the keyboard focus; `focusArrived`: whether it came to the page with this
        // command; `nowShown`, `maxShown`: the counters' values as shown.
        whatChanged(pageFocused, focusArrived, nowShown, maxShown) {
            module._quorl_what_changed(pageFocused ? 1 : 0, focusArrived ? 1 : 0, nowShown, maxShown);
            const [said, ...rows] = resultParts().map((part) => decoder.decode(part));
            const renamed = [];
            for (let i = 0; i < rows.length; i += 2) renamed.push({row: Number(rows[i]), name: rows[i + 1]});
            return {said, renamed};
        },

        // Open refuses a file larger than the program reads before reading it.
        refuseIfTooLarge: (name, size) =>
            withTexts([name], (...place) => outcome(module._quorl_open_too_large(...place, size), "open_too_large")),
        // Open: the texts read and, when their bytes look like UTF-8, the warning to show
        // after them; or why the file is refused (the chart then stays as it was).
        open(name, bytes) {
            const read = withTexts([name, bytes], (...places) => outcome(module._quorl_open(...places), "open"));
            if (!read.ok) return read;
            const [song, character, part, warning] = read.parts.map((text) => decoder.decode(text));
            return {ok: true, texts: {song, character, part}, warning: warning ?? null};
        },
        // Why the browser could not read or write the file `name` ("" when the picker failed
        // before a file was chosen) in the file command `command` (one of fileCommands):
        // `error` is what the browser threw, a DOMException as a rule.
        fileFailure(command, name, error) {
            if (!Number.isInteger(command)) throw new TypeError(`not a file command: ${command}`);
            const texts = [name, error?.name || "Error", error?.message ?? String(error)];
            return withTexts(texts, (...places) => outcome(module._quorl_file_failure(command, ...places), "file_failure"));
        },
        // Save and HTML: the file's bytes, or why they cannot be written.
        save: (name, texts) =>
            withTexts([name, texts.song, texts.character, texts.part], (...places) => fileOutcome(module._quorl_save(...places), "save")),
        exportPage: (texts) =>
            withTexts([texts.song, texts.character, texts.part], (...places) => fileOutcome(module._quorl_export(...places), "export")),
    };
}
