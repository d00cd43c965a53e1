// Writes the site's page: index.html with its styles and all of its code inside it, the core
// included, so that a first visit asks for one file and nothing waits on a second, and so that
// the page works opened from disk, where a browser loads no module file and fetches nothing.
// The page's modules, the core's loader (emscripten's) and the core's WebAssembly (as base64,
// core_wasm.mjs, which this writes into MODULES first) become one module script, bundled by
// esbuild; the Content-Security-Policy allows that script and that style by
// their hashes, and nothing inline besides. The first page's picture goes in as a data:
// address. fit.js, which sizes the window to the screen before the first frame, stays a
// script of its own, in the page's head.
//   node MakePage.mjs MODULES OUTPUT ESBUILD
// MODULES holds index.html, style.css, fit.js, the page's modules, quorl_core.mjs,
// quorl_core.wasm and first-page.png.
import {execFileSync} from "node:child_process";
import crypto from "node:crypto";
import fs from "node:fs";
import path from "node:path";

const [folder, output, esbuild] = process.argv.slice(2);
const read = (name) => fs.readFileSync(path.join(folder, name), "utf8");
const fail = (message) => {
    console.error(`MakePage.mjs: ${message}`);
    process.exit(1);
};

fs.writeFileSync(
    path.join(folder, "core_wasm.mjs"),
    "// The core's WebAssembly, as base64 (written by web/MakePage.mjs).\n" +
        `export const kCoreWasm = "${fs.readFileSync(path.join(folder, "quorl_core.wasm")).toString("base64")}";\n`,
);

// One module script: Debian's esbuild bundles the modules from app.mjs on, the text as it is
// (UTF-8, not minified), so that the page's code reads as its sources do.
function bundled(entry) {
    try {
        return execFileSync(esbuild, [path.join(folder, entry), "--bundle", "--format=esm", "--charset=utf8", "--log-level=warning"], {
            encoding: "utf8",
            maxBuffer: 64 * 1024 * 1024,
        });
    } catch (error) {
        fail(`esbuild could not bundle ${entry}: ${error.message}`);
    }
}

const hash = (text) => `'sha256-${crypto.createHash("sha256").update(text, "utf8").digest("base64")}'`;

// Puts `inline` in the place of `tag` in `page`, which must hold it once.
function replaceOnce(page, tag, inline) {
    const at = page.indexOf(tag);
    if (at < 0 || page.indexOf(tag, at + 1) >= 0) fail(`index.html must hold ${tag} once`);
    return page.slice(0, at) + inline + page.slice(at + tag.length);
}

const script = `\n${bundled("app.mjs")}`;
const fit = `\n${read("fit.js")}`;
const style = `\n${read("style.css")}`;
// The HTML parser ends a script or a style at the first "</script" or "</style", and "<!--"
// in a script changes how it looks for that end.
for (const code of [script, fit]) if (/<\/script|<!--/i.test(code)) fail('the page\'s code holds "</script" or "<!--"');
if (/<\/style/i.test(style)) fail('style.css holds "</style"');

let page = read("index.html");
page = replaceOnce(page, '<link rel="stylesheet" href="style.css">', `<style>${style}</style>`);
page = replaceOnce(page, '<script type="module" src="app.mjs"></script>', `<script type="module">${script}</script>`);
page = replaceOnce(page, '<script src="fit.js"></script>', `<script>${fit}</script>`);
page = replaceOnce(page, "script-src 'self'", `script-src ${hash(fit)} ${hash(script)}`);
page = replaceOnce(page, "style-src 'self'", `style-src ${hash(style)}`);
const firstPage = fs.readFileSync(path.join(folder, "first-page.png")).toString("base64");
page = replaceOnce(page, 'src="first-page.png"', `src="data:image/png;base64,${firstPage}"`);
fs.writeFileSync(output, page);
