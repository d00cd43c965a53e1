// The page's JavaScript and its tests, checked as the C++ is checked: ESLint's recommended
// rules, and no global that is not declared (an element's id is no variable). The tests run
// this with the packages installed into the build (web/tests/CMakeLists.txt); the layout is
// Prettier's (.prettierrc.json).
import js from "@eslint/js";
import globals from "globals";

export default [
    js.configs.recommended,
    {
        files: ["**/*.mjs"],
        languageOptions: {sourceType: "module", globals: globals.browser},
    },
    // The tests, the server and the build's page writer run in Node.js; the tests hand
    // functions to the browser too.
    {
        files: ["tests/**/*.mjs", "serve.mjs", "MakePage.mjs"],
        languageOptions: {globals: {...globals.node, ...globals.browser}},
    },
    // The service worker is a classic script, whose top-level names would be the worker's
    // globals.
    {
        files: ["**/*.js.in"],
        languageOptions: {sourceType: "script", globals: globals.serviceworker},
    },
    // fit.js runs as a classic script in the page's head, before the modules.
    {
        files: ["site/fit.js"],
        languageOptions: {sourceType: "script", globals: globals.browser},
    },
    {
        rules: {
            "no-implicit-globals": "error",
            "no-undef": "error",
        },
    },
];
