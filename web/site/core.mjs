// The editor's core (WebEditor.cpp in WebAssembly) behind functions of plain values. Every
// rule, format and wording is the core's; this file only moves values across.
import loadCore from "./quorl_core.mjs";

const encoder = new TextEncoder();
const decoder = new TextDecoder();

// The changes a call reports: the now counter, the max counter, the page.
export const kNowMeasure = 1;
export const kMaxMeasure = 2;
export const kPage = 4;

export async function startCore(languages) {
    const module = await loadCore();

    // Calls `f` with each text as a zero-ended UTF-8 string in the core's memory.
    const withStrings = (texts, f) => {
        const pointers = texts.map((text) => {
            const bytes = encoder.encode(text);
            const pointer = module._malloc(bytes.length + 1);
            module.HEAPU8.set(bytes, pointer);
            module.HEAPU8[pointer + bytes.length] = 0;
            return pointer;
        });
        try {
            return f(...pointers);
        } finally {
            pointers.forEach((pointer) => module._free(pointer));
        }
    };
    const cString = (pointer) => {
        let end = pointer;
        while (module.HEAPU8[end] !== 0) ++end;
        return decoder.decode(module.HEAPU8.subarray(pointer, end));
    };
    const result = () => module.HEAPU8.slice(module._quorl_result_data(), module._quorl_result_data() + module._quorl_result_size());
    // A file command's outcome: its bytes, or the message that says why it failed.
    const outcome = (ok) => (ok ? {ok: true, bytes: result()} : {ok: false, message: decoder.decode(result())});

    withStrings([languages.join(",")], (list) => module._quorl_start(list));

    return {
        language: cString(module._quorl_language()),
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
        textFileFilter: cString(module._quorl_filter(0)),
        htmlFileFilter: cString(module._quorl_filter(1)),

        // Open refuses a file larger than the program reads before reading it.
        refuseIfTooLarge: (name, size) => withStrings([name], (n) => outcome(module._quorl_open_too_large(n, size))),
        // Open: the texts read, or why the file is refused (the chart then stays as it was).
        open(name, bytes) {
            const pointer = module._malloc(bytes.length || 1);
            module.HEAPU8.set(bytes, pointer);
            try {
                const read = withStrings([name], (n) => outcome(module._quorl_open(n, pointer, bytes.length)));
                if (!read.ok) return read;
                const [song, character, part] = decoder.decode(read.bytes).split("\0");
                return {ok: true, texts: {song, character, part}};
            } finally {
                module._free(pointer);
            }
        },
        // Why the browser could not read (command "open") or write ("save", "export") the
        // file: `error` is the DOMException it gave.
        fileFailure: (command, name, error) =>
            withStrings([name, error.name ?? "", error.message ?? String(error)], (n, kind, text) =>
                outcome(module._quorl_file_failure(["open", "save", "export"].indexOf(command), n, kind, text)),
            ),
        // Save and HTML: the file's bytes, or why they cannot be written.
        save: (name, t) => withStrings([name, t.song, t.character, t.part], (...p) => outcome(module._quorl_save(...p))),
        exportPage: (t) => withStrings([t.song, t.character, t.part], (...p) => outcome(module._quorl_export(...p))),
    };
}
