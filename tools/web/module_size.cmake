# Appends to the module's script the size of its WebAssembly, against which the page
# counts the module's progress: a host that compresses the file sends the length of what
# it sends, not of what it decodes to, and a service worker's copy keeps that header.
# usage: cmake -DSCRIPT=varnok.js -DWASM=varnok.wasm -P module_size.cmake
file(SIZE "${WASM}" size)
file(APPEND "${SCRIPT}" "\nexport const wasmBytes = ${size};\n")
