// ESLint for every script of the tree: the rules that catch faults, none of style
// (Prettier lays the scripts out). Each kind of file gets the globals of where it runs.
import js from '@eslint/js';
import globals from 'globals';

export default [
  { ignores: ['build/**', 'dist/**', 'node_modules/**'] },
  js.configs.recommended,
  {
    files: ['**/*.js', '**/*.mjs', '**/*.js.in'],
    languageOptions: { ecmaVersion: 2022, sourceType: 'module', globals: globals.browser },
    linterOptions: { reportUnusedDisableDirectives: 'error' },
    rules: {
      eqeqeq: 'error',
      'prefer-const': 'error',
      'no-var': 'error',
      'no-empty': ['error', { allowEmptyCatch: false }],
      'no-unused-vars': ['error', { args: 'after-used', caughtErrors: 'none' }],
      'no-throw-literal': 'error',
      'no-self-compare': 'error',
      'no-unmodified-loop-condition': 'error',
      'no-template-curly-in-string': 'error',
      'array-callback-return': 'error',
      'no-restricted-syntax': [
        'error',
        {
          selector:
            "CallExpression[callee.property.name='catch'] > :function[body.type='BlockStatement'][body.body.length=0]",
          message: 'A failure caught is handled and told, or thrown on: never dropped.',
        },
      ],
    },
  },
  // The service worker, a classic script in its own global scope.
  {
    files: ['**/sw.js.in', 'bench/web/baseline_sw.js'],
    languageOptions: { sourceType: 'script', globals: globals.serviceworker },
  },
  // Joined to the end of the module's script, inside Emscripten's factory.
  {
    files: ['**/reentrant_calls.js', 'tests/web/test_hooks.js'],
    languageOptions: {
      sourceType: 'script',
      globals: { ccall: 'writable', Asyncify: 'readonly', Module: 'readonly' },
    },
  },
  // What node runs: the module's test and this file.
  {
    files: ['**/*.mjs'],
    languageOptions: { globals: globals.node },
  },
];
