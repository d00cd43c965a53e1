// Writes the site's page: index.html with its styles and all of its code inside it, the core
// included, so that a first visit asks for one file and nothing waits on a second, and so that
// the page works opened from disk, where a browser loads no module file and fetches nothing.
// The page's modules, the core's loader (emscripten's) and the core's WebAssembly (as base64,
// core_wasm.mjs, which this writes into MODULES first) become one module script, each module
// in a function of its own; the Content-Security-Policy allows that script and that style by
// their hashes, and nothing inline besides. The first page's picture goes in as a data:
// address. fit.js, which sizes the window to the screen before the first frame, stays a
// script of its own, in the page's head.
//   node MakePage.mjs MODULES OUTPUT
// MODULES holds index.html, style.css, fit.js, the page's modules, quorl_core.mjs,
// quorl_core.wasm and first-page.png.
import crypto from "node:crypto";
import fs from "node:fs";
import path from "node:path";

const [folder, output] = process.argv.slice(2);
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

const kImport = /^import\s+(?:([\w$]+)|\{([^}]*)\})\s+from\s+"\.\/([\w.-]+\.mjs)";[ \t]*$/gm;
const kExport = /^export\s+(?:default\s+([\w$]+);|((?:async\s+)?(?:function\*?|class|const|let)\s+)([\w$]+))/gm;

// The modules from `entry` on, each after those it imports, as {name, exports, text}: the
// text without its import lines and export keywords, its imports declared around it.
function modulesFrom(entry) {
    const modules = [];
    const visiting = new Set();
    const done = new Map();
    const visit = (name) => {
        if (done.has(name)) return done.get(name);
        if (visiting.has(name)) fail(`${name} imports itself through others`);
        visiting.add(name);
        let text = read(name);
        const imports = [...text.matchAll(kImport)].map(([, defaultName, names, from]) => ({defaultName, names, from}));
        for (const {from} of imports) visit(from);
        for (const {defaultName, names, from} of imports) {
            const wanted = defaultName
                ? [`default ${defaultName}`]
                : names
                      .split(",")
                      .map((n) => n.trim())
                      .filter(Boolean);
            for (const name of wanted) {
                if (!done.get(from).exports.has(name)) fail(`${from} does not export ${name.replace("default ", "as default ")}`);
            }
        }
        const exports = new Set();
        text = text.replace(kImport, "").replace(kExport, (_, defaultName, keyword, declared) => {
            if (defaultName) {
                exports.add(`default ${defaultName}`);
                return "";
            }
            exports.add(declared);
            return `${keyword}${declared}`;
        });
        const leftover = /^\s*(?:import|export)\b(?!\.)/m.exec(text);
        if (leftover)
            fail(`${name} has an import or export of a form this does not join: ${text.slice(leftover.index, leftover.index + 60)}`);
        const module = {name, exports, text};
        done.set(name, module);
        visiting.delete(name);
        modules.push(module);
        return module;
    };
    visit(entry);
    return modules;
}

// One module script: each module in a function that returns what it exports, under the
// exported names (a name exported twice is a SyntaxError of the page, which every test sees).
function joined(modules) {
    return modules
        .map(({name, exports, text}) => {
            const names = [...exports].map((e) => e.replace("default ", ""));
            return `// ${name}\nconst {${names.join(", ")}} = (() => {\n${text.trim()}\nreturn {${names.join(", ")}};\n})();\n`;
        })
        .join("\n");
}

const hash = (text) => `'sha256-${crypto.createHash("sha256").update(text, "utf8").digest("base64")}'`;

// Puts `inline` in the place of `tag` in `page`, which must hold it once.
function replaceOnce(page, tag, inline) {
    const at = page.indexOf(tag);
    if (at < 0 || page.indexOf(tag, at + 1) >= 0) fail(`index.html must hold ${tag} once`);
    return page.slice(0, at) + inline + page.slice(at + tag.length);
}

const script = `\n${joined(modulesFrom("app.mjs"))}`;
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
