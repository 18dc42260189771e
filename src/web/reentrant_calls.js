// Joined to the end of varnok.js. While a click waits on the page (a message box, the
// saves), the page still reads the form and may call in again: such a call runs at
// once and answers at once, without taking over the waiting click's promise, as
// Emscripten's own ccall would. The game refuses a second click while one waits, so
// no call made here waits itself.
{
  const callOnce = ccall;
  ccall = function (ident, returnType, argTypes, args, opts) {
    const waiting = Asyncify.currData;
    if (!waiting) return callOnce(ident, returnType, argTypes, args, opts);
    Asyncify.currData = null;
    try {
      return callOnce(ident, returnType, argTypes, args, opts);
    } finally {
      Asyncify.currData = waiting;
    }
  };
  Module['ccall'] = ccall;
}
